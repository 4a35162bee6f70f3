#pragma once

#include <string>
#include <vector>

#include "widgetkit/controls.h"
#include "widgetkit/dialog.h"
#include "widgetkit/item_view.h"

namespace tq::test {

// A test's hands and eyes on an open dialog. Doing what a user could not (using a control that is missing, hidden or
// disabled, or a dialog that has ended) fails the test.
class DialogDriver {
 public:
  using ControlId = widgets::ControlId;
  using Item = widgets::Item;

  explicit DialogDriver(widgets::Dialog& dialog) : dialog_(dialog) {}
  virtual ~DialogDriver() = default;

  // A button, a check box or a radio button.
  void Click(ControlId id);
  void ClickOk() { Click(widgets::kOkButton); }
  void ClickCancel() { Click(widgets::kCancelButton); }
  void PressEscape();

  void Focus(ControlId id);
  // Moves to a text field and replaces its text. A read-only field keeps what it has.
  void Type(ControlId id, const std::string& text);
  // An option of a drop-down.
  void Choose(ControlId id, const std::string& option);
  void Scroll(ControlId id, int32_t position);

  // Items are named by their text in column 0; the first that matches is taken.
  void Select(ControlId id, const std::vector<std::string>& texts);
  void SelectItems(ControlId id, const std::vector<Item>& items);
  void DoubleClick(ControlId id, const std::string& text);
  void ClickHeader(ControlId id, int32_t column);
  void PressKey(ControlId id, widgets::Key key);

  bool IsOpen() const { return dialog_.IsRunning(); }
  const std::string& GetTitle() const { return dialog_.GetTitle(); }
  const std::string& GetName() const { return dialog_.GetName(); }
  ControlId GetFocus() const { return dialog_.GetFocus(); }

  // For a drop-down, the chosen option.
  std::string GetText(ControlId id) const;
  bool IsEnabled(ControlId id) const { return Get(id).IsEnabled(); }
  bool IsVisible(ControlId id) const { return Get(id).IsVisible(); }
  // A check box or a radio button.
  bool IsChecked(ControlId id) const;

  // A line for each item: its cells joined by "|", after two blanks for each level that it is down a tree.
  std::vector<std::string> GetRows(ControlId id) const;
  // Column 0 of the selected items.
  std::vector<std::string> GetSelectedTexts(ControlId id) const;

  // The control itself, for anything else: Get<widgets::TextField>(kPassword).IsMasked().
  template <class T = widgets::Control>
  T& Get(ControlId id) const {
    auto* control = dynamic_cast<T*>(dialog_.FindControl(id));
    if (!control) Refuse(id, "is missing or of another kind");
    return *control;
  }

 protected:
  // The deeds themselves, once they are known to be possible. As they stand they need no widgets.
  virtual void DoClick(widgets::Control& control);
  virtual void DoPressEscape();
  virtual void DoFocus(widgets::Control& control);
  virtual void DoType(widgets::TextField& field, const std::string& text);
  virtual void DoChoose(widgets::DropDown& drop_down, int32_t index);
  virtual void DoScroll(widgets::ScrollBar& bar, int32_t position);
  virtual void DoSelect(widgets::ItemView& view, const std::vector<Item>& items);
  virtual void DoDoubleClick(widgets::ItemView& view, Item item);
  virtual void DoClickHeader(widgets::ItemView& view, int32_t column);
  virtual void DoPressKey(widgets::ItemView& view, widgets::Key key);

  // Abandons the script by throwing; ScriptedUser turns that into a failure.
  [[noreturn]] void Refuse(ControlId id, const std::string& why) const;

 private:
  template <class T = widgets::Control>
  T& Reach(ControlId id) const;
  Item FindItem(const widgets::ItemView& view, const std::string& text) const;

  widgets::Dialog& dialog_;
};

}  // namespace tq::test
