/*
 * Plays scripts against real Qt windows. The backend's modal call blocks, so the script is first
 * put on a zero timer, which fires in the event loop that the window runs.
 */
#include "support/qt_user.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QTest>
#include <QTimer>

#include "support/widget_driver.h"

namespace tq::test {

OffscreenWindows::OffscreenWindows() { EXPECT_TRUE(windows_.IsOpen()) << windows_.GetError(); }

void QtUser::SaveScreenshot(const std::string& path) {
  QCoreApplication::processEvents();
  EXPECT_TRUE(GetTopWindow().grab().save(QString::fromStdString(path), "PNG")) << path;
}

void QtUser::RunDialog(widgets::Dialog& dialog, const widgets::Element& layout) {
  // As the timer's context, it cancels a script that has not started by the time the call returns.
  const QObject until_closed;
  QTimer::singleShot(0, &until_closed, [&] {
    WidgetDriver driver(dialog);
    Play(dialog, driver);
  });
  GetReplacedBackend().RunDialog(dialog, layout);
}

widgets::Answer QtUser::ShowMessage(const widgets::Message& message) {
  const widgets::Answer answer = ScriptedUser::ShowMessage(message);
  const QObject until_closed;
  QTimer::singleShot(0, &until_closed, [answer] {
    auto* button = GetTopWindow().findChild<QAbstractButton*>(QString::number(static_cast<int>(answer)));
    // Buttons are named after their answer's number. Where none matches, hiding the window ends
    // the call instead.
    button ? QTest::mouseClick(button, Qt::LeftButton) : GetTopWindow().hide();
  });
  return GetReplacedBackend().ShowMessage(message);
}

}  // namespace tq::test
