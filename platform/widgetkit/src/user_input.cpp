/*
 * Turns what a user does to a control into a change of its state, followed by the event that
 * reports it. The state is set first, so a handler that looks at the control finds the new value.
 * Check, Choose, Edit, Scroll and Select raise nothing when the state ends up as it was.
 */
#include "widgetkit/backend.h"

namespace tq::widgets {
namespace {

bool IsList(const ItemView& view) { return view.GetKind() == ControlKind::ListView; }

}  // namespace

void UserInput::Click(Button& button) { button.Raise({.code = EventCode::Clicked}); }

void UserInput::Check(CheckBox& box, bool checked) {
  if (box.IsChecked() == checked) return;
  box.SetChecked(checked);
  box.Raise({.code = EventCode::CheckToggled});
}

void UserInput::Choose(RadioButton& button) {
  if (button.IsChosen()) return;
  button.Choose();
  button.Raise({.code = EventCode::RadioChosen});
}

void UserInput::Choose(DropDown& drop_down, int32_t index) {
  if (drop_down.GetChoice() == index) return;
  drop_down.SetChoice(index);
  drop_down.Raise({.code = EventCode::ChoiceChanged});
}

void UserInput::Edit(TextField& field, std::string text) {
  if (field.IsReadOnly() || field.GetText() == text) return;
  field.SetText(std::move(text));
  field.Raise({.code = EventCode::TextChanged});
}

void UserInput::Scroll(ScrollBar& bar, int32_t position) {
  const int32_t before = bar.GetPosition();
  // The bar has the last word on its position, so the event depends on where it ends up and not on
  // the position asked for.
  bar.SetPosition(position);
  if (bar.GetPosition() != before) bar.Raise({.code = EventCode::Scrolled});
}

void UserInput::Focus(Control& control) { control.NoteFocus(); }

void UserInput::Select(ItemView& view, std::vector<Item> items) {
  // A copy, as KeepSelection changes the selection that it is compared with.
  const std::vector<Item> before = view.GetSelection();
  view.KeepSelection(std::move(items));
  if (view.GetSelection() == before) return;
  // A list view reports its selection as a choice; the other item views have a code of their own,
  // here and in Activate.
  view.Raise({.code = IsList(view) ? EventCode::ChoiceChanged : EventCode::SelectionChanged});
}

void UserInput::Activate(ItemView& view) {
  view.Raise({.code = IsList(view) ? EventCode::ChoiceActivated : EventCode::ItemActivated});
}

void UserInput::ClickHeader(ItemView& view, int32_t column) {
  view.Raise({.code = EventCode::HeaderClicked, .column = column});
}

void UserInput::PressKey(ItemView& view, Key key) { view.Raise({.code = EventCode::KeyPressed, .key = key}); }

// Speaks to the dialog by the button's id, without looking for a control that has it.
void UserInput::Dismiss(Dialog& dialog) { dialog.Deliver({.control = kCancelButton}); }

void UserInput::AskForHelp(Dialog& dialog) { dialog.Deliver({.control = kHelpButton}); }

}  // namespace tq::widgets
