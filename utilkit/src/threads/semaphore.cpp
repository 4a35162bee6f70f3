#include "utilkit/semaphore.h"

#include <chrono>
#include <system_error>

#include "corekit/diagnostics.h"

namespace {

// Traces name these places by fixed numbers, which do not move when the source does.
enum class Place : int32_t { Create = 304, Signal = 327 };

void Report(std::errc error, Place place) {
  TQReportSystemError(static_cast<int32_t>(error), "wthreads", static_cast<int32_t>(place));
}

}  // namespace

TQSuccess TQSemaphore::Create(int32_t initial_count) {
  const std::lock_guard lock(guard_);
  if (count_) return TQSuccess::Ok();
  if (initial_count < 0 || initial_count > kMaxCount) {
    Report(std::errc::invalid_argument, Place::Create);
    return TQSuccess::Failure();
  }
  count_ = initial_count;
  return TQSuccess::Ok();
}

bool TQSemaphore::Signal() {
  const std::lock_guard lock(guard_);
  if (!count_ || *count_ == kMaxCount) {
    Report(count_ ? std::errc::value_too_large : std::errc::invalid_argument, Place::Signal);
    return false;
  }
  ++*count_;
  signalled_.notify_one();
  return true;
}

WaitResult TQSemaphore::Wait(uint32_t milliseconds) {
  std::unique_lock lock(guard_);
  if (!count_) return WaitResult::Failed;

  const auto available = [this] { return *count_ > 0; };
  if (milliseconds == kNoTimeOut) {
    signalled_.wait(lock, available);
  } else if (!signalled_.wait_for(lock, std::chrono::milliseconds(milliseconds), available)) {
    return WaitResult::TimedOut;
  }
  --*count_;
  return WaitResult::Acquired;
}
