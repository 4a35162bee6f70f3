#pragma once

#include "os/event_loop.h"

namespace tq::test {

// The process's event loop while it lives. Its time moves only when it is told to.
class FakeEventLoop : public os::EventLoop {
 public:
  FakeEventLoop();
  FakeEventLoop(const FakeEventLoop&) = delete;
  FakeEventLoop& operator=(const FakeEventLoop&) = delete;
  ~FakeEventLoop() override;

  // Lets the time pass, running every callback at its own moment. Advance({}) runs what is ready now.
  void Advance(os::Milliseconds time);

  // Jumps to the next timer instead of waiting for it, and ends the loop when there is none.
  bool Step() override;
  os::Milliseconds Now() const override { return now_; }

 private:
  os::Milliseconds now_ = std::chrono::hours(1);
  os::EventLoop* previous_;
};

}  // namespace tq::test
