#pragma once

#include <sys/types.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "support/sandbox.h"

namespace tq::test {

// An X server of the test's own, on whichever display is free. While it lives, it is where windows open.
class VirtualDesktop {
 public:
  VirtualDesktop();
  VirtualDesktop(const VirtualDesktop&) = delete;
  VirtualDesktop& operator=(const VirtualDesktop&) = delete;
  ~VirtualDesktop();

  bool IsRunning() const { return display_.has_value(); }

  // Works the pointer or the keyboard, with the arguments of xdotool.
  static void Send(const std::string& command);

  // A step is tried again and again until it answers true.
  struct Step {
    std::string awaited;
    std::function<bool()> attempt;
  };

  // Runs the event loop, and takes the steps from within it, so that they go on while a drag or a popup holds it up.
  // Fails the test when one has not succeeded for a very long time.
  static void Play(const std::vector<Step>& steps);

 private:
  pid_t server_ = -1;
  ScopedVariable platform_{"QT_QPA_PLATFORM", "xcb"};
  ScopedVariable scale_{"QT_SCALE_FACTOR", nullptr};
  ScopedVariable session_bus_{"DBUS_SESSION_BUS_ADDRESS", "disabled:"};  // keeps the real desktop out of it
  std::optional<ScopedVariable> display_;
};

}  // namespace tq::test
