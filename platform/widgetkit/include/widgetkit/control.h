#pragma once

#include <string>

#include "os/export.h"
#include "widgetkit/event.h"
#include "widgetkit/window.h"

namespace tq::widgets {

class ControlPeer;
class UserInput;

// One for each class of control.
enum class ControlKind {
  Label,
  Button,
  CheckBox,
  RadioButton,
  TextField,
  TextBox,
  DropDown,
  Picture,
  ScrollBar,
  ListView,
  TableView,
  TreeView,
};

// What has changed about a control.
enum class Aspect {
  Availability,  // enabled, visible
  Text,
  Value,  // checked, chosen, selected, scrolled to
  Items,
  Style,  // images, columns, modes
  Focus,
};

// A control enlists with its window on construction, and is usually a member of it. Only the user's doings raise
// events: setting something does not.
class TQ_EXPORT Control {
 public:
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;
  virtual ~Control();

  ControlId GetId() const { return id_; }
  ControlKind GetKind() const { return kind_; }

  // A caption, or the contents of a text field or box. The template's text is used when none is set on opening. In
  // the caption of a button, "&" marks the letter of its shortcut.
  const std::string& GetText() const { return text_; }
  void SetText(std::string text) { Change(text_, std::move(text), Aspect::Text); }

  bool IsEnabled() const { return enabled_; }
  void SetEnabled(bool enabled) { Change(enabled_, enabled, Aspect::Availability); }

  // A hidden control takes no room.
  bool IsVisible() const { return visible_; }
  void SetVisible(bool visible) { Change(visible_, visible, Aspect::Availability); }

  // Moves the keyboard focus here. A text field gets the caret after its text, and raises FocusGained as it would for
  // the user.
  void Focus();

  // For back ends: what shows this control, or null.
  void SetPeer(ControlPeer* peer) { peer_ = peer; }

 protected:
  Control(Window& window, ControlId id, ControlKind kind);

  template <class T>
  void Change(T& member, T value, Aspect aspect) {
    if (member == value) return;
    member = std::move(value);
    Show(aspect);
  }

  void Show(Aspect aspect);
  const std::vector<Control*>& GetSiblings() const { return window_.controls_; }

 private:
  friend class UserInput;

  void NoteFocus();
  void Raise(Event event);

  Window& window_;
  ControlId id_;
  ControlKind kind_;
  std::string text_;
  bool enabled_ = true;
  bool visible_ = true;
  ControlPeer* peer_ = nullptr;
};

}  // namespace tq::widgets
