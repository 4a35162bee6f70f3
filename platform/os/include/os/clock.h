#pragma once

#include <chrono>

#include "os/export.h"

namespace tq::os {

// A source of the date and time.
class TQ_EXPORT Clock {
 public:
  virtual ~Clock() = default;
  virtual std::chrono::system_clock::time_point Now() const = 0;
};

// The date and time in GMT. It jumps when the machine's clock is set, so it is no way to measure an interval.
TQ_EXPORT std::chrono::system_clock::time_point GetCurrentTime();

// Puts another clock in the place of the machine's, which null brings back, and returns the one set before. The caller
// keeps ownership.
TQ_EXPORT const Clock* SetClock(const Clock* clock);

}  // namespace tq::os
