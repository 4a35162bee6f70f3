/*
 * Runs the process's events on a time of its own, which jumps from timer to timer, so that nothing
 * waits.
 */
#include "support/fake_event_loop.h"

#include <poll.h>

#include <algorithm>

namespace tq::test {
namespace {

// The zero timeout makes poll look without waiting.
bool HasWork() {
  pollfd events{os::GetEventDescriptor(), POLLIN, 0};
  return os::GetTimeToNextEvent() == os::Milliseconds::zero() || poll(&events, 1, 0) > 0;
}

}  // namespace

FakeEventLoop::FakeEventLoop() : previous_(os::SetEventLoop(this)) {}

FakeEventLoop::~FakeEventLoop() { os::SetEventLoop(previous_); }

void FakeEventLoop::Advance(os::Milliseconds time) {
  // A timer due exactly at the end still runs, as do those that callbacks set within the span.
  const os::Milliseconds end = now_ + time;
  while (HasWork() || os::GetTimeToNextEvent().value_or(os::Milliseconds::max()) <= end - now_) Step();
  // A callback may itself have advanced the time further, and it must not go back.
  now_ = std::max(now_, end);
}

bool FakeEventLoop::Step() {
  if (!HasWork()) {
    const auto delay = os::GetTimeToNextEvent();
    if (!delay) return false;
    now_ += *delay;
  }
  os::DispatchEvents();
  return true;
}

}  // namespace tq::test
