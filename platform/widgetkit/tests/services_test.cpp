/*
 * Checks messages, busy scopes, rights and notification icons, both headless and under a
 * ScriptedUser. The scripted user's settings hold only while it lives, so several tests put it in
 * a block and look again afterwards.
 */
#include <gmock/gmock.h>

#include "sample_dialog.h"
#include "support/recorded_boxes.h"
#include "support/scripted_user.h"
#include "widgetkit/feedback.h"
#include "widgetkit/notification_icon.h"

namespace tq::widgets {
namespace {

using testing::ElementsAre;

TEST(Message, IsReportedAndDeclinedWhenHeadless) {
  const test::RecordedBoxes boxes;
  EXPECT_EQ(ShowMessage({.title = "a"}), Answer::Ok);
  // With nobody to ask, the answer is the one that declines, No or Cancel, and never a Yes. A
  // message that offers nothing else gets Ok.
  EXPECT_EQ(ShowMessage({.title = "b", .answers = {Answer::Yes, Answer::YesToAll, Answer::No}}), Answer::No);
  EXPECT_EQ(ShowMessage({.title = "c", .answers = {Answer::Ok, Answer::Cancel}}), Answer::Cancel);
  EXPECT_THAT(boxes.Titles(), ElementsAre("a", "b", "c"));
}

TEST(BusyScope, NestsAndPausesForADialog) {
  test::ScriptedUser user;
  user.ExpectDialog([&](test::DialogDriver& driver) {
    // The outer scope is in force when the dialog opens, yet does not count in it. A scope begun
    // inside the dialog does.
    EXPECT_FALSE(user.IsBusy());
    const BusyScope within;
    EXPECT_TRUE(user.IsBusy());
    driver.ClickOk();
  });
  {
    const BusyScope outer;
    { const BusyScope inner; }
    // The end of the inner scope must not end the outer one.
    EXPECT_TRUE(user.IsBusy());
    test::SampleDialog().RunModal();
    // The outer scope counts again once the dialog is over.
    EXPECT_TRUE(user.IsBusy());
  }
  EXPECT_FALSE(user.IsBusy());
}

TEST(Rights, AreGrantedUnlessTheHostSaysOtherwise) {
  {
    test::ScriptedUser user;
    user.SetRight(35, Right::Hidden);
    EXPECT_EQ(GetRight(35), Right::Hidden);
  }
  // The right that was set went with the user.
  EXPECT_EQ(GetRight(35), Right::Granted);
}

TEST(NotificationIcon, IsThereWhileItLives) {
  // Without a scripted user there is nowhere to show an icon, but making one does no harm.
  EXPECT_FALSE(NotificationIcon({}, "Headless", [] {}).IsShown());

  test::ScriptedUser user;
  int clicks = 0;
  {
    const NotificationIcon icon({}, "Pool", [&] { ++clicks; });
    user.ClickIcon("Pool");
  }
  EXPECT_EQ(clicks, 1);
  EXPECT_THAT(user.GetIconTips(), testing::IsEmpty());
}

}  // namespace
}  // namespace tq::widgets
