#pragma once

#include <chrono>

#include "os/clock.h"

namespace tq::test {

// The process's clock for as long as it lives. It stands still until it is moved.
class FakeClock final : public os::Clock {
 public:
  explicit FakeClock(std::chrono::sys_days day, std::chrono::seconds time_in_gmt = {}) : now_(day + time_in_gmt) {}
  FakeClock(const FakeClock&) = delete;
  FakeClock& operator=(const FakeClock&) = delete;
  ~FakeClock() override { os::SetClock(previous_); }

  std::chrono::system_clock::time_point Now() const override { return now_; }
  void Advance(std::chrono::system_clock::duration interval) { now_ += interval; }

 private:
  std::chrono::system_clock::time_point now_;
  const os::Clock* previous_ = os::SetClock(this);
};

}  // namespace tq::test
