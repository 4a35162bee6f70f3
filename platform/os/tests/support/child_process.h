#pragma once

#include <sys/types.h>

#include <functional>

namespace tq::test {

// A copy of the test program that runs one function and ends, without running destructors. It shares the test's
// sandbox, but none of its timers, watches or mailboxes.
class ChildProcess {
 public:
  // Returns once the function has called `ready`, or has returned.
  explicit ChildProcess(const std::function<bool(const std::function<void()>& ready)>& function);
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;
  // Kills it if it still runs.
  ~ChildProcess();

  // Waits for its end: true when the function returned true.
  bool Succeeds();

 private:
  pid_t id_;
};

}  // namespace tq::test
