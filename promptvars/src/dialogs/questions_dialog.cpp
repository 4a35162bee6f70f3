/*
 * Shows up to ten of the caller's questions in a fixed set of rows and writes typed answers
 * straight into them. The scroll position plus the row number gives the question, so after a
 * scroll, an edit or a choice Update fills the same rows again and decides which buttons are
 * enabled. OnEvent passes clicks, scrolls and field events on, and a click on OK first looks for a
 * date that cannot be read.
 */
#include "dialogs/questions_dialog.h"

#include <algorithm>

#include "dialogs/captions.h"
#include "variables/date_reader.h"
#include "variables/value_texts.h"
#include "widgetkit/rights.h"

namespace tq {
namespace {

using namespace widgets;

constexpr ControlId kScrollBar = 100;
constexpr ControlId kValuesButton = 28302;
constexpr ControlId kFirstLabel = 28303;
constexpr ControlId kFirstField = 28304;
constexpr size_t kIdsPerRow = 2;
constexpr size_t kMaxRows = 10;
constexpr uint32_t kHelpId = 6457;
constexpr int32_t kRightToListsOfValues = 35;

enum TextId : uint16_t { kTitleText = 19960, kOkText, kCancelText, kHelpText, kValuesText };

bool HasBadDate(const Question& question) {
  if (!question.is_date) return false;
  const os::Locale locale = os::GetLocale();
  return !std::ranges::all_of(SplitValues(question.answer.View()),
                              [&](std::string_view part) { return ReadDateTime(part, locale).has_value(); });
}

}  // namespace

// Labels and fields alternate in the numbering: row 3 has label 28303 + 6 = 28309 and field 28310.
QuestionsDialog::Row::Row(Window& window, size_t index)
    : label(window, kFirstLabel + static_cast<ControlId>(index * kIdsPerRow)),
      field(window, kFirstField + static_cast<ControlId>(index * kIdsPerRow)) {}

QuestionsDialog::QuestionsDialog(std::span<Question> questions, Chooser choose)
    : Dialog("pvrs/28300.dialog"),
      questions_(questions),
      choose_(std::move(choose)),
      scroll_bar_(*this, kScrollBar),
      values_(*this, kValuesButton) {
  SetHelpId(kHelpId);
  for (size_t index = 0; index < kMaxRows; ++index) {
    Row& row = rows_.emplace_back(*this, index);
    row.label.SetVisible(index < GetRowCount());
    row.field.SetVisible(index < GetRowCount());
  }
  scroll_bar_.SetVisible(questions_.size() > kMaxRows);
  // With 14 questions the position goes up to 14 - 10 = 4, where the rows show questions 4 to 13;
  // with ten or fewer it stays at 0.
  scroll_bar_.SetRange(static_cast<int32_t>(questions_.size() - GetRowCount()), kMaxRows - 1);
}

size_t QuestionsDialog::GetRowCount() const { return std::min(questions_.size(), kMaxRows); }

Question& QuestionsDialog::GetQuestion(size_t row) const {
  return questions_[static_cast<size_t>(scroll_bar_.GetPosition()) + row];
}

bool QuestionsDialog::OnOpen() {
  // Update reads this for the values button, so it is set first.
  may_choose_ = GetRight(kRightToListsOfValues) == Right::Granted;
  Update();
  rows_.front().field.Focus();
  return SetCaptions(*this, kTitleText,
                     {{ok_, kOkText}, {cancel_, kCancelText}, {help_, kHelpText}, {values_, kValuesText}});
}

bool QuestionsDialog::OnEvent(const Event& event) {
  if (event.IsClickOn(kOkButton)) return PointAtBadDate();
  if (event.IsClickOn(kValuesButton)) {
    // current_row_ is a place on the screen: after a scroll the button serves whichever question
    // is in that row now.
    choose_(GetQuestion(current_row_));
    Update();
    rows_[current_row_].field.Focus();
    return true;
  }
  if (event.Is(kScrollBar, EventCode::Scrolled)) {
    Update();
    return true;
  }
  const auto row = std::ranges::find(rows_, event.control, [](const Row& each) { return each.field.GetId(); });
  if (row == rows_.end()) return false;
  OnRowEvent(static_cast<size_t>(row - rows_.begin()), event.code);
  return true;
}

void QuestionsDialog::OnRowEvent(size_t row, EventCode code) {
  current_row_ = row;
  if (code == EventCode::TextChanged) {
    GetQuestion(row).answer = rows_[row].field.GetText();
    // An edited answer no longer mirrors the variable's values, so they have to be taken from the
    // text again.
    GetQuestion(row).is_chosen = false;
  }
  Update();
}

// False when there is none.
bool QuestionsDialog::PointAtBadDate() {
  const auto bad = std::ranges::find_if(questions_, HasBadDate);
  if (bad == questions_.end()) return false;
  const auto index = static_cast<int32_t>(bad - questions_.begin());
  // Scrolls no further than needed. From position 0, a bad date at 12 gives the limits 3 and 12,
  // so the position becomes 3 and the date is in row 9; one at 5 gives -4 and 5, and the position
  // stays.
  scroll_bar_.SetPosition(std::clamp(scroll_bar_.GetPosition(), index + 1 - static_cast<int32_t>(kMaxRows), index));
  Update();
  rows_[static_cast<size_t>(index - scroll_bar_.GetPosition())].field.Focus();
  return true;
}

void QuestionsDialog::Update() {
  for (size_t index = 0; index < GetRowCount(); ++index) {
    const Question& question = GetQuestion(index);
    Row& row = rows_[index];
    row.label.SetText(std::string(question.name.View()));
    row.field.SetMasked(question.is_password);
    row.field.SetReadOnly(!question.free_entry);
    row.field.SetText(std::string(question.answer.View()));
  }
  // Looks at all the questions, also those scrolled out of sight.
  ok_.SetEnabled(std::ranges::none_of(questions_, &TQString::IsEmpty, &Question::answer));
  values_.SetEnabled(may_choose_ && GetQuestion(current_row_).has_list);
}

}  // namespace tq
