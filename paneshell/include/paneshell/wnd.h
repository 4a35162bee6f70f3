#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>

#include "corekit/first.h"
#include "paneshell/types.h"
#include "widgetkit/panel.h"

class C3PanePassThroughTarget;

struct C3PaneFont {
  tq::widgets::Font font;
  int32_t average_width;
  int32_t height;
};

// The base of every window within the frame, and of whatever a host shows in a right pane.
class TQ_EXPORT C3PaneWnd : public TQFirst, public tq::widgets::Panel {
  TQ_DECLARE_CLASS();

  // It has been put in place, and is about to be seen.
  virtual void OnInitialUpdate() {}
  // The frame has a new font, which is already this window's too.
  virtual void OnFont(const C3PaneFont&) {}

  // What a right pane's content gets from the keyboard. These answer whether they used it.
  virtual bool OnCommand(C3PaneCommand) { return false; }
  virtual bool OnCharacter(char) { return false; }

  // The target is not owned.
  void SetPassThroughTarget(C3PanePassThroughTarget* target) { pass_through_target_ = target; }
  // Hands one of the calls below to the target, and gives its result. Nothing without a target, for any other call, or
  // for the wrong number of arguments.
  //
  //   accessor     operations with no argument   with one                   with two
  //   1813, 1815   22-24, 26, 32                 18-21, 25, 28-31, 38       27, 34, 35, 37, 39
  //   1814         1573                          2394
  //   1816                                       48-52
  //   1832         51                            50, cut to 16 bits         48; 49, cut to 16 bits
  std::optional<intptr_t> PassThrough(int32_t accessor, int32_t operation, std::initializer_list<intptr_t> arguments);

 private:
  C3PanePassThroughTarget* pass_through_target_ = nullptr;
};
