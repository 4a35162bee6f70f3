/*
 * Opens frames on offscreen Qt windows and checks what reaches their handlers, how an owner and
 * its frame close, and how a scrolled panel maps points. SampleFrame opens itself in its
 * constructor and closes on an event, so tests just need to raise one. The OffscreenWindows object
 * is declared before the frames, since it has to outlive them.
 */
#include <gmock/gmock.h>

#include <QAbstractScrollArea>
#include <QApplication>
#include <QMainWindow>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

#include "os/event_loop.h"
#include "support/qt_user.h"
#include "widgetkit/backend.h"
#include "widgetkit/feedback.h"

namespace tq::widgets {
namespace {

// Closes on any tool, and logs what else it hears.
class SampleFrame : public Frame {
 public:
  explicit SampleFrame(Window* owner = nullptr) {
    GetToolBar().SetTools({{.command = kOkButton, .text = "Done"}});
    EXPECT_TRUE(Open(owner, {.normal = {10, 10, 310, 210}}));
    SetVisible(true);
  }

  // The peer is itself the Qt main window. The cast to a reference throws if it is not.
  QMainWindow& GetWindow() const { return dynamic_cast<QMainWindow&>(*GetPeer()); }

  std::vector<std::string> log;

 private:
  bool OnEvent(const Event&) override {
    Close();
    return true;
  }
  void OnSystemFontChanged() override { log.push_back(std::to_string(GetSystemFont()->points)); }
  void OnStatusText(const std::string& text) override { log.push_back(text); }
};

TEST(QtFrame, HearsOfTheStatusTextAndTheSystemFont) {
  const test::OffscreenWindows windows;
  SampleFrame frame;
  ShowStatusText("Working");
  QApplication::setFont(QFont("DejaVu Sans", 15));
  QApplication::processEvents();
  // Just the first and last entries are checked, so it does not matter how often the font change
  // is reported.
  EXPECT_EQ(frame.log.front(), "Working");
  EXPECT_EQ(frame.log.back(), "15");
}

TEST(QtFrame, WorksWhileItsOwnerIsDisabledAndMayCloseWithinAClick) {
  const test::OffscreenWindows windows;
  SampleFrame owner;
  SampleFrame frame(&owner);
  owner.SetEnabled(false);
  EXPECT_FALSE(owner.GetWindow().close());

  // Posted, so that the click arrives while WaitUntil is running. QToolBar has a QToolButton of
  // its own for tools that do not fit, so the last one found is taken.
  os::PostCall([&] { QTest::mouseClick(frame.GetWindow().findChildren<QToolButton*>().back(), Qt::LeftButton); });
  // The condition is never met, so the wait can end only because the frame closes.
  frame.WaitUntil([] { return false; });
  EXPECT_FALSE(frame.GetWindow().isVisible());
  EXPECT_TRUE(owner.IsOpen());
}

TEST(QtFrame, GivesAScrolledPanelThePointsOfItsContent) {
  struct : Panel {
    void OnPointer(const PointerEvent& event) override { pressed = event.point; }
    Point pressed;
  } panel;
  const test::OffscreenWindows windows;
  SampleFrame frame;
  panel.SetRect({20, 20, 120, 120});
  panel.SetScrollable(true);
  panel.SetExtent({50, 500}, 20);
  panel.MoveInto(&frame);
  QApplication::processEvents();

  auto& widget = *frame.GetWindow().centralWidget()->findChild<QAbstractScrollArea*>();
  EXPECT_EQ(panel.GetView().GetWidth(), 100 - widget.verticalScrollBar()->width());
  widget.verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  QTest::mouseClick(widget.viewport(), Qt::LeftButton, {}, {5, 7});
  // One step scrolls by 20, so a click at height 7 in the viewport is at 27 in the content.
  EXPECT_EQ(panel.pressed, (Point{5, 27}));
  panel.Reveal({0, 480, 10, 500});
  // The panel is 100 high, so the content's bottom edge at 500 comes into sight at 500 - 100 =
  // 400.
  EXPECT_EQ(widget.verticalScrollBar()->value(), 400);
}

}  // namespace
}  // namespace tq::widgets
