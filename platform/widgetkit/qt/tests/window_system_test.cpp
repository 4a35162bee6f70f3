/*
 * Checks the window system as a whole: how it fails without a display, how it shares events and
 * message boxes with the os layer, and what other threads may ask of it. Work that must happen
 * during a blocking call is posted beforehand and runs in that call's event loop.
 */
#include "widgetkit/window_system.h"

#include <gmock/gmock.h>

#include <QApplication>
#include <QMainWindow>
#include <QMessageBox>
#include <QStatusBar>
#include <QSystemTrayIcon>
#include <QTest>
#include <thread>
#include <utility>

#include "os/event_loop.h"
#include "sample_dialog.h"
#include "support/qt_user.h"
#include "support/recorded_boxes.h"
#include "support/widget_driver.h"
#include "widgetkit/feedback.h"
#include "widgetkit/notification_icon.h"

namespace tq::widgets {
namespace {

using test::OffscreenWindows;
using test::ScopedVariable;

TEST(WindowSystem, StaysHeadlessWithoutAWorkingDisplayAndSaysWhichItLacks) {
  // Removes any platform chosen from outside, so that the display variables decide. The scoped
  // variables put the old values back.
  const ScopedVariable platform("QT_QPA_PLATFORM", nullptr);
  const ScopedVariable wayland("WAYLAND_DISPLAY", nullptr);
  const std::pair<const char*, const char*> cases[] = {
      {"", "there is no display, as neither DISPLAY nor WAYLAND_DISPLAY is set; xvfb-run gives a program one"},
      {":4321", "the display that DISPLAY=\":4321\" names cannot be opened; xvfb-run gives a program one"},
  };
  for (const auto& [name, error] : cases) {
    const ScopedVariable display("DISPLAY", name);
    const WindowSystem windows("Test");
    ASSERT_FALSE(windows.IsOpen());
    EXPECT_THAT(windows.GetError(), testing::StartsWith(error));
    // Without a backend the dialog cannot be shown, and the run gives Cancel instead of waiting.
    EXPECT_EQ(test::SampleDialog().RunModal(), DialogResult::Cancel);
  }
}

TEST(WindowSystem, SharesOneEventLoopWithTheOsLayer) {
  const OffscreenWindows windows;
  bool called = false;
  // The call is queued with Qt, posts a second one to the os layer, and is awaited in the os loop,
  // so it passes through both.
  QMetaObject::invokeMethod(
      qApp, [&] { os::PostCall([&] { called = true; }); }, Qt::QueuedConnection);
  EXPECT_TRUE(os::RunEventLoopUntil([&] { return called; }));

  // A dialog that one callback opens must not hold up the next.
  test::SampleDialog dialog;
  std::optional<DialogResult> result;
  os::PostCall([&] {
    // Posted from within a callback that stays busy in RunModal. If callbacks waited for one
    // another, the dialog would never end.
    os::PostCall([&] { dialog.End(DialogResult::Ok); });
    result = dialog.RunModal();
  });
  EXPECT_TRUE(os::RunEventLoopUntil([&] { return result.has_value(); }));
  EXPECT_EQ(result, DialogResult::Ok);
}

TEST(WindowSystem, ShowsTheBoxesOfTheOsLayer) {
  const OffscreenWindows windows;
  for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
    os::PostCall([key] {
      EXPECT_EQ(dynamic_cast<QMessageBox&>(test::GetTopWindow()).text(), "Go on?");
      QTest::keyClick(&test::GetTopWindow(), key);
    });
    // Return picks Yes and gives true, while Escape counts as No.
    EXPECT_EQ(os::ShowMessageBox({"Title", "Go on?", os::MessageBox::Buttons::YesNo}), key == Qt::Key_Return);
  }
}

TEST(WindowSystem, NeverMakesAnotherThreadWait) {
  // Must come before the windows, so that it is the presenter which the backend finds and passes
  // other threads' boxes on to.
  const test::RecordedBoxes unseen;
  const OffscreenWindows windows;
  QMainWindow main_window;
  const QStatusBar& status_bar = *main_window.statusBar();
  std::optional<BusyScope> busy;
  std::optional<NotificationIcon> icon;
  int clicks = 0;

  std::thread([&] {
    EXPECT_EQ(ShowMessage({.answers = {Answer::Yes, Answer::No}}), Answer::No);
    EXPECT_EQ(test::SampleDialog().RunModal(), DialogResult::Cancel);
    busy.emplace();
    ShowStatusText("Disconnecting");
    icon.emplace(Image{}, "Pool", [&] { ++clicks; });
  }).join();
  EXPECT_EQ(unseen.shown.size(), 1U);

  // Runs what the thread has left in the queue: the pointer, the status text and the icon.
  QCoreApplication::processEvents();
  EXPECT_NE(QApplication::overrideCursor(), nullptr);
  EXPECT_EQ(status_bar.currentMessage(), "Disconnecting");
  qApp->findChild<QSystemTrayIcon*>()->activated(QSystemTrayIcon::Trigger);
  EXPECT_EQ(clicks, 1);

  // On this thread the requests below take effect at once, so no events need to run before the
  // checks.
  busy.reset();
  ShowStatusText("");
  icon.reset();
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  EXPECT_EQ(status_bar.currentMessage(), "");
  // The widget can still be found because its deletion waits for the event loop, but it is already
  // hidden.
  EXPECT_FALSE(qApp->findChild<QSystemTrayIcon*>()->isVisible());
}

}  // namespace
}  // namespace tq::widgets
