/*
 * Tells the time from the installed Clock, or from the system clock while none is installed.
 */
#include "os/clock.h"

#include <atomic>

namespace tq::os {
namespace {

std::atomic<const Clock*> replacement = nullptr;

}  // namespace

std::chrono::system_clock::time_point GetCurrentTime() {
  const Clock* clock = replacement;
  return clock ? clock->Now() : std::chrono::system_clock::now();
}

const Clock* SetClock(const Clock* clock) { return replacement.exchange(clock); }

}  // namespace tq::os
