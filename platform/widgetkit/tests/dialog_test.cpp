/*
 * Runs dialogs from RunModal to their result. Without a ScriptedUser they run headless; with one,
 * each dialog that opens is played by the next script given to ExpectDialog, which works it
 * through a DialogDriver. The last test turns to the ScriptedUser itself and checks that it
 * reports scripts that go wrong.
 */
#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>

#include "sample_dialog.h"
#include "support/scripted_user.h"
#include "widgetkit/help.h"

namespace tq::widgets {
namespace {

using test::DialogDriver;
using test::SampleDialog;
using test::ScriptedUser;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;

TEST(Dialog, IsCancelledWhenHeadlessEvenIfItRefuses) {
  SampleDialog dialog;
  // Claims every event, the cancel click included, and the run must still end as cancelled.
  dialog.handler = [](const Event&) { return true; };
  EXPECT_EQ(dialog.RunModal(), DialogResult::Cancel);
  EXPECT_THAT(dialog.events, ElementsAre(Pair(kCancelButton, EventCode::Clicked)));
}

TEST(Dialog, FailsUnseenWhenItCannotOpen) {
  // No script is queued, so a dialog that did open would fail the test by itself.
  const ScriptedUser user;
  SampleDialog refusing;
  refusing.opens = false;
  EXPECT_EQ(refusing.RunModal(), DialogResult::Failed);

  const auto run_failing = [](const std::string& template_name) {
    Dialog dialog(template_name);
    // Ties the code to control 7, which the template then has to supply as a text field. The last
    // two templates have no 7 at all, or have it as a label, and both count as missing.
    const TextField field(dialog, 7);
    testing::internal::CaptureStderr();
    EXPECT_EQ(dialog.RunModal(), DialogResult::Failed);
    return testing::internal::GetCapturedStderr();
  };
  EXPECT_THAT(run_failing("absent.dialog"), HasSubstr("/language/absent.dialog: No such file"));
  EXPECT_THAT(run_failing(test::WriteTemplate("dialog\n  knob")), HasSubstr("test.dialog:2: unknown element"));
  EXPECT_THAT(run_failing(test::WriteTemplate("dialog")), HasSubstr("control 7 is missing"));
  EXPECT_THAT(run_failing(test::WriteTemplate("dialog\n  label 7")), HasSubstr("control 7 is missing"));
}

TEST(Dialog, PrefersTheCodesTextsAndCanRunAgain) {
  ScriptedUser user;
  SampleDialog dialog;
  // Takes the place of the template's "OK". The sample has no member for the cancel button, so
  // that one shows the template's text.
  dialog.ok.SetText("Go");
  user.ExpectDialog([](DialogDriver& driver) {
    EXPECT_EQ(driver.GetTitle(), "Sample");
    EXPECT_EQ(driver.GetText(kOkButton), "Go");
    EXPECT_EQ(driver.GetText(kCancelButton), "Cancel");
    driver.ClickCancel();
  });
  // Scripts are used up in order: this one plays the second RunModal.
  user.ExpectDialog([](DialogDriver& driver) { driver.ClickOk(); });
  EXPECT_EQ(dialog.RunModal(), DialogResult::Cancel);
  EXPECT_EQ(dialog.RunModal(), DialogResult::Ok);
}

TEST(Dialog, OffersHelpToTheHostBeforeShowingItsOwn) {
  ScriptedUser user;
  SampleDialog dialog;
  dialog.SetHelpId(3586);
  user.ExpectDialog([](DialogDriver& driver) {
    driver.Click(kHelpButton);
    // The first click went to the viewer of the scripted user, which noted the id. This viewer
    // declines, so the second click shows the dialog's own help as a message. That makes one id
    // and one text below.
    SetHelpViewer([](uint32_t) { return false; });
    driver.Click(kHelpButton);
    driver.PressEscape();
  });
  dialog.RunModal();
  EXPECT_THAT(user.GetHelpIds(), ElementsAre(3586));
  EXPECT_THAT(user.GetMessageTexts(), ElementsAre("First.\n\nSecond."));
}

TEST(ScriptedUser, FailsATestThatDoesWhatNoUserCould) {
  const auto play = [](const ScriptedUser::Script& script) {
    // The user lives within the lambda, so what it reports on its way out still falls inside
    // EXPECT_NONFATAL_FAILURE, which wants exactly one failure with the given text.
    ScriptedUser user;
    if (script) user.ExpectDialog(script);
    SampleDialog dialog;
    // Makes ClickOk impossible for the last of the three scripts; the other two never touch the
    // button.
    dialog.ok.SetEnabled(false);
    dialog.RunModal();
  };
  EXPECT_NONFATAL_FAILURE(play(nullptr), "no dialog was expected");
  EXPECT_NONFATAL_FAILURE(play([](DialogDriver&) {}), "left it open");
  EXPECT_NONFATAL_FAILURE(play([](DialogDriver& driver) { driver.ClickOk(); }), "control 1 is disabled");
}

}  // namespace
}  // namespace tq::widgets
