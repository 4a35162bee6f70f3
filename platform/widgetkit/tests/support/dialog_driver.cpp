/*
 * Plays a user on an open dialog for tests. A public deed first proves through Reach that the
 * control exists, is of the right kind and can be used, then hands over to a virtual Do method,
 * which acts through UserInput so that the dialog gets the usual events. A derived driver can thus
 * replace the deeds and keep the checks. Anything impossible ends in Refuse, which throws. The
 * methods that only read use Get instead, so they also work on hidden or disabled controls and
 * after the dialog has ended.
 */
#include "support/dialog_driver.h"

#include <algorithm>
#include <stdexcept>

#include "widgetkit/backend.h"

namespace tq::test {

using namespace widgets;

namespace {

std::string DescribeRow(const ItemView& view, Item item) {
  const ItemModel& model = *view.GetModel();
  std::string row;
  if (view.GetKind() == ControlKind::TreeView) {
    // Two blanks for each ancestor: an item whose parent is at the top gets one pair, its own
    // children two.
    for (Item above = model.GetParent(item); above != kNoItem; above = model.GetParent(above)) row += "  ";
  }
  row += model.GetText(item, 0);
  // Column 0 is there already, so a view with one column, or with none set, gives just that text.
  for (int32_t column = 1; column < std::ssize(view.GetColumns()); ++column) row += '|' + model.GetText(item, column);
  return row;
}

}  // namespace

template <class T>
T& DialogDriver::Reach(ControlId id) const {
  // Get refuses a control that is missing or of another kind, so the checks below have one to ask.
  T& control = Get<T>(id);
  if (!IsOpen()) Refuse(id, "is out of reach: the dialog has ended");
  if (!control.IsVisible()) Refuse(id, "is hidden");
  if (!control.IsEnabled()) Refuse(id, "is disabled");
  return control;
}

void DialogDriver::Click(ControlId id) { DoClick(Reach(id)); }

void DialogDriver::PressEscape() { DoPressEscape(); }

void DialogDriver::Focus(ControlId id) { DoFocus(Reach(id)); }

void DialogDriver::Type(ControlId id, const std::string& text) {
  // Focus takes a control of any kind. One that is not a text field is refused only by the next
  // line, with the focus already moved.
  Focus(id);
  DoType(Reach<TextField>(id), text);
}

void DialogDriver::Choose(ControlId id, const std::string& option) {
  auto& drop_down = Reach<DropDown>(id);
  const std::vector<std::string>& options = drop_down.GetOptions();
  const auto found = std::ranges::find(options, option);
  // Without this, an unknown option would pass on an index one past the last.
  if (found == options.end()) Refuse(id, "has no option " + option);
  DoChoose(drop_down, static_cast<int32_t>(found - options.begin()));
}

void DialogDriver::Scroll(ControlId id, int32_t position) { DoScroll(Reach<ScrollBar>(id), position); }

void DialogDriver::Select(ControlId id, const std::vector<std::string>& texts) {
  std::vector<Item> items;
  // Get is enough to look up the texts; SelectItems then checks that the view can be used, before
  // anything is changed.
  for (const std::string& text : texts) items.push_back(FindItem(Get<ItemView>(id), text));
  SelectItems(id, items);
}

void DialogDriver::SelectItems(ControlId id, const std::vector<Item>& items) {
  auto& view = Reach<ItemView>(id);
  // In single mode one item may be given, or none to clear the selection.
  if (items.size() > 1 && view.GetSelectionMode() == SelectionMode::Single) Refuse(id, "takes a single selection");
  DoSelect(view, items);
}

void DialogDriver::DoubleClick(ControlId id, const std::string& text) {
  auto& view = Reach<ItemView>(id);
  DoDoubleClick(view, FindItem(view, text));
}

void DialogDriver::ClickHeader(ControlId id, int32_t column) { DoClickHeader(Reach<ItemView>(id), column); }

void DialogDriver::PressKey(ControlId id, Key key) { DoPressKey(Reach<ItemView>(id), key); }

std::string DialogDriver::GetText(ControlId id) const {
  return Get(id).GetKind() == ControlKind::DropDown ? Get<DropDown>(id).GetChosenText() : Get(id).GetText();
}

bool DialogDriver::IsChecked(ControlId id) const {
  // Whatever is no check box is taken for a radio button, and Get refuses it if it is not.
  return Get(id).GetKind() == ControlKind::CheckBox ? Get<CheckBox>(id).IsChecked() : Get<RadioButton>(id).IsChosen();
}

std::vector<std::string> DialogDriver::GetRows(ControlId id) const {
  const auto& view = Get<ItemView>(id);
  std::vector<std::string> rows;
  for (Item item = 0; item < view.GetItemCount(); ++item) rows.push_back(DescribeRow(view, item));
  return rows;
}

std::vector<std::string> DialogDriver::GetSelectedTexts(ControlId id) const {
  const auto& view = Get<ItemView>(id);
  std::vector<std::string> texts;
  for (const Item item : view.GetSelection()) texts.push_back(view.GetModel()->GetText(item, 0));
  return texts;
}

void DialogDriver::DoClick(Control& control) {
  DoFocus(control);
  // A click turns a check box over, but a radio button can only be chosen: clicking the chosen one
  // again raises nothing.
  if (auto* box = dynamic_cast<CheckBox*>(&control)) return UserInput::Check(*box, !box->IsChecked());
  if (auto* radio = dynamic_cast<RadioButton*>(&control)) return UserInput::Choose(*radio);
  // Refuses a control that is no button, such as a text field, after the focus has gone to it.
  UserInput::Click(Get<Button>(control.GetId()));
}

void DialogDriver::DoPressEscape() { UserInput::Dismiss(dialog_); }

void DialogDriver::DoFocus(Control& control) { UserInput::Focus(control); }

void DialogDriver::DoType(TextField& field, const std::string& text) { UserInput::Edit(field, text); }

void DialogDriver::DoChoose(DropDown& drop_down, int32_t index) { UserInput::Choose(drop_down, index); }

void DialogDriver::DoScroll(ScrollBar& bar, int32_t position) { UserInput::Scroll(bar, position); }

void DialogDriver::DoSelect(ItemView& view, const std::vector<Item>& items) {
  // As with a real click, the view has the focus by the time its selection event is raised.
  DoFocus(view);
  UserInput::Select(view, items);
}

void DialogDriver::DoDoubleClick(ItemView& view, Item item) {
  // Selects first, so that a handler of the activation finds the item selected. If it was not yet,
  // the selection event comes before.
  DoSelect(view, {item});
  UserInput::Activate(view);
}

void DialogDriver::DoClickHeader(ItemView& view, int32_t column) { UserInput::ClickHeader(view, column); }

void DialogDriver::DoPressKey(ItemView& view, Key key) { UserInput::PressKey(view, key); }

void DialogDriver::Refuse(ControlId id, const std::string& why) const {
  throw std::logic_error("control " + std::to_string(id) + ' ' + why);
}

// Needs a model as soon as there are items. Of rows with the same text in column 0, the first is
// found. Refuse never returns, so no value is needed after it.
Item DialogDriver::FindItem(const ItemView& view, const std::string& text) const {
  for (Item item = 0; item < view.GetItemCount(); ++item) {
    if (view.GetModel()->GetText(item, 0) == text) return item;
  }
  Refuse(view.GetId(), "has no item " + text);
}

}  // namespace tq::test
