/*
 * Lets the user pick a variable's values from its list of allowed ones and writes the choice back.
 * The constructor turns the list into rows and marks the current values, OnOpen supplies the
 * texts, and Run replaces the variable's values with the marked rows after OK. Until then the
 * variable is not changed.
 */
#include "promptvars/prompt_dialog.h"

#include <unordered_set>

#include "dialogs/captions.h"
#include "promptvars/list_variable.h"
#include "utilkit/process_flags.h"

using namespace tq::widgets;

namespace {

constexpr ControlId kValuesList = 28312;
constexpr uint32_t kHelpId = 3586;

enum TextId : uint16_t { kOkText = 15400, kCancelText = 15401, kHelpText = 15402, kTitleText = 15404 };

std::vector<RowModel::Row> ListAllowedValues(const TQStdVariable& variable) {
  std::vector<RowModel::Row> rows;
  if (const auto* with_list = dynamic_cast<const TQStdVariableWithList*>(&variable)) {
    for (const TQString& value : with_list->GetListOfValues()) rows.push_back({.cells = {std::string(value.View())}});
  }
  return rows;
}

// A choice is mostly a small change to the one before.
std::vector<Item> FindChosen(const TQStdVariable& variable, const RowModel& rows) {
  // A current value that has no row is left out, so OK drops it: values A and X against rows A, B
  // and C give item 0 alone.
  std::unordered_set<std::string_view> chosen;
  for (const TQString& value : variable.GetValues()) chosen.insert(value.View());
  std::vector<Item> items;
  for (Item item = 0; item < rows.GetItemCount(); ++item) {
    if (chosen.contains(rows.GetRow(item).cells.front())) items.push_back(item);
  }
  return items;
}

}  // namespace

bool TQPromptDialog::Run(Window* parent, Window* owner, TQStdVariable& variable) {
  TQPromptDialog dialog(parent ? parent : owner, variable);
  if (TQIsBlind() || dialog.RunModal() != DialogResult::Ok) return false;
  variable.ClearValues(true);
  // Items are positions in rows_, which has its own copies of the texts, so clearing the variable
  // first does not disturb them.
  for (const Item item : dialog.values_.GetSelection()) variable.AddValue(TQString(dialog.rows_.GetText(item, 0)));
  return variable.IsMultiValue();
}

TQPromptDialog::TQPromptDialog(Window* parent, const TQStdVariable& variable)
    : Dialog("pvrs/28310.dialog", parent), values_(*this, kValuesList) {
  SetHelpId(kHelpId);
  rows_.Assign(ListAllowedValues(variable));
  values_.SetModel(&rows_);
  values_.SetSelectionMode(variable.IsMultiValue() ? SelectionMode::Multiple : SelectionMode::Single);
  values_.SetSelection(FindChosen(variable, rows_));
}

bool TQPromptDialog::OnOpen() {
  if (!tq::SetCaptions(*this, kTitleText, {{ok_, kOkText}, {cancel_, kCancelText}, {help_, kHelpText}})) return false;
  // The column heading repeats the title, so SetCaptions has to come first.
  values_.SetColumns({{GetTitle()}});
  return true;
}
