#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string_view>
#include <system_error>
#include <utility>

#include "os/file_calls.h"

namespace tq::test {

inline constexpr std::array kEveryFileCall{os::FileCall::Open,   os::FileCall::Read,  os::FileCall::Write,
                                           os::FileCall::Resize, os::FileCall::Sync,  os::FileCall::SyncFolder,
                                           os::FileCall::Rename, os::FileCall::Remove};

std::string_view NameOf(os::FileCall call);

// The process's file calls for as long as it lives, on any thread: it counts them by kind from its start, and can make
// one of them fail, as a failing disk would. It hands the others on to the replacement that was there before it, so
// that two of them fail two calls.
class FailingFileCalls final : public os::FileCalls {
 public:
  // Only counts.
  FailingFileCalls() = default;
  // Fails the call of that kind with that number, counted from 1.
  FailingFileCalls(os::FileCall call, uint32_t number, std::error_code error = make_error_code(std::errc::io_error))
      : failure_(Failure{call, number, error}) {}
  FailingFileCalls(const FailingFileCalls&) = delete;
  FailingFileCalls& operator=(const FailingFileCalls&) = delete;
  ~FailingFileCalls() override { os::SetFileCalls(previous_); }

  std::error_code Intercept(os::FileCall call) const override;

  uint32_t GetCount(os::FileCall call) const;
  bool HasFailed() const;

 private:
  struct Failure {
    os::FileCall call;
    uint32_t number;
    std::error_code error;
  };

  const std::optional<Failure> failure_;
  mutable std::mutex mutex_;
  mutable std::array<uint32_t, kEveryFileCall.size()> counts_{};
  mutable bool has_failed_ = false;
  const os::FileCalls* previous_ = os::SetFileCalls(this);
};

// The process's file calls for as long as it lives: the first call of a kind tells `stopped`, and never returns, so
// that the process can be killed in the middle of its work.
class StoppingFileCalls final : public os::FileCalls {
 public:
  StoppingFileCalls(os::FileCall call, std::function<void()> stopped) : call_(call), stopped_(std::move(stopped)) {}
  StoppingFileCalls(const StoppingFileCalls&) = delete;
  StoppingFileCalls& operator=(const StoppingFileCalls&) = delete;
  ~StoppingFileCalls() override { os::SetFileCalls(previous_); }

  std::error_code Intercept(os::FileCall call) const override;

 private:
  const os::FileCall call_;
  const std::function<void()> stopped_;
  const os::FileCalls* previous_ = os::SetFileCalls(this);
};

}  // namespace tq::test
