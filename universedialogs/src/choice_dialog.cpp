/*
 * Shows a table of rows with a description box that follows the selection, and returns the number
 * of the row confirmed with OK. The caller builds the dialog, adds its rows and then asks. A row's
 * number is the position at which it was added, and the same number finds its description.
 */
#include "choice_dialog.h"

#include <utility>

namespace tq::universes {
namespace {

constexpr widgets::ControlId kTable = 15621;
constexpr widgets::ControlId kQuestionLabel = 15623;
constexpr widgets::ControlId kPicture = 15625;
constexpr widgets::ControlId kDescriptionBox = 15627;

constexpr uint32_t kHelpId = 3330;
constexpr int kColumnShare = 33;

}  // namespace

TQUniverseChoiceDialog::TQUniverseChoiceDialog(widgets::Window* parent, const Texts& texts, const std::string& title,
                                               const std::string& question, std::initializer_list<Text> headings)
    : Dialog("unvman/15620.dialog", parent),
      no_description_(texts[Text::NothingSelected]),
      picture_(*this, kPicture),
      question_(*this, kQuestionLabel),
      table_(*this, kTable),
      description_(*this, kDescriptionBox) {
  SetTitle(title);
  SetHelpId(kHelpId);
  picture_.SetImage({"unvman/15624.png"});
  question_.SetText(question);
  ok_.SetText(texts[Text::Ok]);
  cancel_.SetText(texts[Text::Cancel]);
  help_.SetText(texts[Text::Help]);

  std::vector<widgets::Column> columns;
  for (const Text heading : headings) columns.push_back({texts[heading], kColumnShare});
  table_.SetColumns(std::move(columns));
  table_.SetModel(&rows_);
  // No event has come yet, so this sets the button and the box for the start.
  FollowSelection();
}

void TQUniverseChoiceDialog::AddRow(std::vector<std::string> cells, std::string description) {
  rows_.Append({.cells = std::move(cells)});
  // Kept in step with rows_, since FollowSelection uses the row's number as the index here.
  descriptions_.push_back(std::move(description));
}

std::optional<size_t> TQUniverseChoiceDialog::Ask() {
  if (RunModal() != widgets::DialogResult::Ok) return std::nullopt;
  // OK is enabled only while a row is selected, so kNoItem is not expected here.
  return static_cast<size_t>(table_.GetSelectedItem());
}

bool TQUniverseChoiceDialog::OnEvent(const widgets::Event& event) {
  if (!event.Is(kTable, widgets::EventCode::SelectionChanged)) return false;
  FollowSelection();
  return true;
}

void TQUniverseChoiceDialog::FollowSelection() {
  const widgets::Item row = table_.GetSelectedItem();
  ok_.SetEnabled(row != widgets::kNoItem);
  description_.SetText(row == widgets::kNoItem ? no_description_ : descriptions_[static_cast<size_t>(row)]);
}

}  // namespace tq::universes
