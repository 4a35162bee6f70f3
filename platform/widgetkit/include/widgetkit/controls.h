#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "os/export.h"
#include "widgetkit/control.h"
#include "widgetkit/image.h"

// The simple controls. Lists, tables and trees are in item_view.h.
namespace tq::widgets {

class TQ_EXPORT Label final : public Control {
 public:
  Label(Window& window, ControlId id) : Control(window, id, ControlKind::Label) {}
};

class TQ_EXPORT Button final : public Control {
 public:
  Button(Window& window, ControlId id) : Control(window, id, ControlKind::Button) {}

  // Shown before the caption.
  const Image& GetImage() const { return image_; }
  void SetImage(Image image) { Change(image_, std::move(image), Aspect::Style); }

 private:
  Image image_;
};

class TQ_EXPORT Picture final : public Control {
 public:
  Picture(Window& window, ControlId id) : Control(window, id, ControlKind::Picture) {}

  const Image& GetImage() const { return image_; }
  void SetImage(Image image) { Change(image_, std::move(image), Aspect::Style); }

 private:
  Image image_;
};

class TQ_EXPORT CheckBox final : public Control {
 public:
  CheckBox(Window& window, ControlId id) : Control(window, id, ControlKind::CheckBox) {}

  bool IsChecked() const { return checked_; }
  void SetChecked(bool checked) { Change(checked_, checked, Aspect::Value); }

 private:
  bool checked_ = false;
};

// Of a window's radio buttons with the same group number, at most one is chosen.
class TQ_EXPORT RadioButton final : public Control {
 public:
  RadioButton(Window& window, ControlId id, int group = 0)
      : Control(window, id, ControlKind::RadioButton), group_(group) {}

  int GetGroup() const { return group_; }
  bool IsChosen() const { return chosen_; }
  void Choose();

 private:
  int group_;
  bool chosen_ = false;
};

// One line that the user can edit. It refuses, and points out, a character that the code page lacks.
class TQ_EXPORT TextField final : public Control {
 public:
  TextField(Window& window, ControlId id) : Control(window, id, ControlKind::TextField) {}

  // A read-only field still takes the focus.
  bool IsReadOnly() const { return read_only_; }
  void SetReadOnly(bool read_only) { Change(read_only_, read_only, Aspect::Style); }

  // A masked text is shown as dots, and cannot be copied.
  bool IsMasked() const { return masked_; }
  void SetMasked(bool masked) { Change(masked_, masked, Aspect::Style); }

 private:
  bool read_only_ = false;
  bool masked_ = false;
};

// Any number of lines, which the user can scroll and copy but not change.
class TQ_EXPORT TextBox final : public Control {
 public:
  TextBox(Window& window, ControlId id) : Control(window, id, ControlKind::TextBox) {}
};

// One choice among a few texts.
class TQ_EXPORT DropDown final : public Control {
 public:
  static constexpr int32_t kNoChoice = -1;

  DropDown(Window& window, ControlId id) : Control(window, id, ControlKind::DropDown) {}

  const std::vector<std::string>& GetOptions() const { return options_; }
  // Chooses the first of them.
  void SetOptions(std::vector<std::string> options);

  int32_t GetChoice() const { return choice_; }
  // Empty when nothing is chosen.
  std::string GetChosenText() const;
  // An index out of range chooses nothing.
  void SetChoice(int32_t index);

 private:
  std::vector<std::string> options_;
  int32_t choice_ = kNoChoice;
};

// Upright, with positions from 0 to a maximum. It also answers the mouse wheel over the rest of its dialog.
class TQ_EXPORT ScrollBar final : public Control {
 public:
  ScrollBar(Window& window, ControlId id) : Control(window, id, ControlKind::ScrollBar) {}

  int32_t GetMaximum() const { return maximum_; }
  int32_t GetPageStep() const { return page_step_; }
  void SetRange(int32_t maximum, int32_t page_step);

  int32_t GetPosition() const { return position_; }
  // Clipped to the range.
  void SetPosition(int32_t position);

 private:
  int32_t maximum_ = 0;
  int32_t page_step_ = 1;
  int32_t position_ = 0;
};

}  // namespace tq::widgets
