#pragma once

#include <cstdint>

namespace tq::widgets {

// The number that a control has in its window's template.
using ControlId = int32_t;

inline constexpr ControlId kNoControl = 0;
inline constexpr ControlId kOkButton = 1;
inline constexpr ControlId kCancelButton = 2;
inline constexpr ControlId kHelpButton = 57670;

enum class EventCode {
  Clicked = 300,            // Button
  RadioChosen = 400,        // RadioButton
  CheckToggled = 500,       // CheckBox
  ChoiceChanged = 602,      // ListView, DropDown
  ChoiceActivated = 603,    // ListView: a double click on an item
  TextChanged = 700,        // TextField
  FocusGained = 701,        // TextField
  Scrolled = 800,           // ScrollBar
  SelectionChanged = 1002,  // TableView, TreeView
  ItemActivated = 1003,     // TableView, TreeView: a double click on an item
  HeaderClicked = 1004,     // any item view
  KeyPressed = 1006,        // any item view
};

// The keys that have names. An item view reports only Delete, having a use for the others itself.
enum class Key {
  None = 0,
  Return = 13,
  Escape = 27,
  Left = 293,
  Up = 294,
  Right = 295,
  Down = 296,
  Delete = 302,
  Help = 303,
};

// Something that the user did to a control. The control already shows the outcome.
struct Event {
  ControlId control = kNoControl;
  EventCode code = EventCode::Clicked;
  int32_t column = 0;   // with HeaderClicked
  Key key = Key::None;  // with KeyPressed

  bool Is(ControlId id, EventCode what) const { return control == id && code == what; }
  bool IsClickOn(ControlId button) const { return Is(button, EventCode::Clicked); }
};

}  // namespace tq::widgets
