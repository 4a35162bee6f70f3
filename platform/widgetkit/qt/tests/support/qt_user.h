#pragma once

#include <string>

#include "support/sandbox.h"
#include "support/scripted_user.h"
#include "widgetkit/window_system.h"

namespace tq::test {

// Qt, drawing into memory.
class OffscreenWindows {
 public:
  OffscreenWindows();

 private:
  ScopedVariable platform_{"QT_QPA_PLATFORM", "offscreen"};
  widgets::WindowSystem windows_{"Test"};
};

// A ScriptedUser whose dialogs and message boxes are real Qt widgets, and whose scripts reach them as mouse and key
// events. It needs no display.
class QtUser : private OffscreenWindows, public ScriptedUser {
 public:
  // From within a script: writes the dialog that is on top as a PNG file.
  static void SaveScreenshot(const std::string& path);

 private:
  void RunDialog(widgets::Dialog& dialog, const widgets::Element& layout) override;
  widgets::Answer ShowMessage(const widgets::Message& message) override;
};

}  // namespace tq::test
