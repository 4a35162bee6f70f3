/*
 * Shows the result of a connection test. The constructor settles every text, the picture and the
 * advice from the outcome, and OnEvent afterwards only folds the error details in and out.
 */
#include "error_dialog.h"

#include "sqlhub/types.h"
#include "texts.h"

namespace tq {
namespace {

// These numbers tie the members to the controls of the dialog file, so both must change together.
constexpr widgets::ControlId kDetailsBox = 1001;
constexpr widgets::ControlId kPicture = 1007;
constexpr widgets::ControlId kVerdictLabel = 1008;
constexpr widgets::ControlId kDetailsButton = 1033;
constexpr widgets::ControlId kAdviceLabel = 1034;

Text GetVerdict(TQSuccess outcome) {
  // Plain success is asked first, a warning second, and whatever is left counts as failed.
  if (outcome.IsSuccess()) return Text::TestPassed;
  return TQSqlIsWarning(outcome) ? Text::TestPassedWithWarning : Text::TestFailed;
}

}  // namespace

TQSqlErrorDialog::TQSqlErrorDialog(widgets::Window* parent, TQSuccess outcome, const std::string& errors)
    : Dialog("sqlhub/23603.dialog", parent),
      picture_(*this, kPicture),
      verdict_(*this, kVerdictLabel),
      advice_(*this, kAdviceLabel),
      details_button_(*this, kDetailsButton),
      details_(*this, kDetailsBox) {
  // The picture and the advice know two cases only, while the verdict's text tells three apart.
  const bool connected = TQSqlIsDone(outcome);
  SetTitle(LoadWindowText(Text::TestTitle));
  picture_.SetImage({connected ? "sqlhub/22901.png" : "sqlhub/22900.png"});
  verdict_.SetText(LoadWindowText(GetVerdict(outcome)));
  advice_.SetText(LoadWindowText(Text::TestAdvice));
  advice_.SetVisible(!connected);
  details_button_.SetText(LoadWindowText(Text::Details));
  // Without error text there is nothing to unfold, so the button is disabled.
  details_button_.SetEnabled(!errors.empty());
  details_.SetText(errors);
  details_.SetVisible(false);
}

bool TQSqlErrorDialog::OnEvent(const widgets::Event& event) {
  if (!event.IsClickOn(kDetailsButton)) return false;
  details_.SetVisible(!details_.IsVisible());
  // The height depends on which controls are visible, so it is fitted after the switch.
  FitHeight();
  return true;
}

}  // namespace tq
