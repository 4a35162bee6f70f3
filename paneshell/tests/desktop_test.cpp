// The real window, worked by a real pointer.

#include <QAbstractItemView>
#include <QApplication>
#include <QMainWindow>
#include <QWindow>

#include "cfgregistry/configuration.h"
#include "sample_host.h"
#include "support/virtual_desktop.h"
#include "widgetkit/window_system.h"

namespace tq::test {
namespace {

using widgets::Point;
using enum C3PanePlace;

// Exposed means that the window system is really showing the window, which may come some time
// after show().
bool IsOnScreen(const QWidget* window) { return window && window->windowHandle()->isExposed(); }

// Gives the centre of a row in screen coordinates. visualRect is relative to the viewport, not to
// the view, so the viewport does the mapping.
QPoint LocateRow(const QWidget& window, int row) {
  const auto& view = *window.findChild<QAbstractItemView*>();
  return view.viewport()->mapToGlobal(view.visualRect(view.model()->index(row, 0)).center());
}

class Desktop : public testing::Test, protected VirtualDesktop {
 protected:
  // The host goes first, while the configuration and the window system still exist.
  ~Desktop() override {
    host.reset();
    ConfigurationRelease();
  }

  // May be called again within a test: the old host is destroyed before a new one is built, so
  // what the second shows cannot come from live objects. A failed ASSERT leaves this method alone,
  // so callers wrap it in ASSERT_NO_FATAL_FAILURE.
  void Open() {
    ASSERT_TRUE(IsRunning() && windows.IsOpen()) << windows.GetError();
    host.reset();
    ASSERT_TRUE(host.emplace(new C3PaneFrameWnd("Desktop")).Show());
    Await("the window", [&] { return IsOnScreen(&GetWindow()); });
  }

  QMainWindow& GetWindow() const { return dynamic_cast<QMainWindow&>(*host->frame.GetPeer()); }
  // The top of the lower right pane, and so the height of the edge that the test pulls.
  int32_t GetBoundary() { return host->GetPane(BottomRight).GetRect().top; }

  // Goes from panel to frame and from there to the screen through the central widget, since frame
  // coordinates are taken as relative to it.
  QPoint Locate(const widgets::Panel& panel, Point point) const {
    const Point in_frame = panel.ToFrame(point);
    return GetWindow().centralWidget()->mapToGlobal(QPoint(in_frame.x, in_frame.y));
  }

  static void Await(const std::string& what, const std::function<bool()>& condition) { Play({{what, condition}}); }

  // Moves the pointer and acts in one command, so nothing comes in between. An empty command just
  // moves it.
  static void SendAt(QPoint point, const std::string& command) {
    Send("mousemove " + std::to_string(point.x()) + ' ' + std::to_string(point.y()) + ' ' + command);
  }

  static void Pull(QPoint from, QPoint by) {
    SendAt(from, "mousedown 1");
    SendAt(from + by, "mouseup 1");
  }

  // Like a hand, it keeps moving over the target until that shows that it would take the drop.
  void DragAndDrop(QPoint from, QPoint to, const std::function<bool()>& has_arrived) {
    // Cleared so that the consent to an earlier drag does not release the button too soon.
    host->manager.would_drop = false;
    SendAt(from, "mousedown 1");
    int tremor = 0;
    const auto hover = [&] {
      const bool ready = host->manager.would_drop;
      // Alternates between two neighbouring pixels, because a pointer sent to where it already is
      // would cause no new movement.
      SendAt(to + QPoint(tremor++ % 2, 0), ready ? "mouseup 1" : "");
      return ready;
    };
    Play({{"the target to agree", hover}, {"the drop", has_arrived}});
  }

  // Opens the list of the first choice, clicks the place that is then given, and waits until the list has gone.
  void ClickWithListOpen(const std::function<QPoint(const QWidget& list)>& locate) {
    SendAt(Locate(host->bottom, GetChoice(host->choices, 0).GetButtonRect().GetCentre()), "click 1");
    const auto click = [&] {
      // Asked for anew on each attempt, as the list takes time to appear. The click goes out once,
      // in the attempt that finds it on screen.
      const QWidget* list = QApplication::activePopupWidget();
      if (IsOnScreen(list)) SendAt(locate(*list), "click 1");
      return IsOnScreen(list);
    };
    Play({{"the list", click}, {"the list to close", [] { return !QApplication::activePopupWidget(); }}});
  }

  // Declared before the host, and so built before it and destroyed after it.
  widgets::WindowSystem windows{"Test"};
  std::optional<SampleHost> host;
};

// One session changes the layout and contents step by step, and a second must find the layout
// again. The steps build on each other: the block dropped into the row is the one dragged on to
// the choices.
TEST_F(Desktop, TakesDragsAndPicksAndKeepsItsLayout) {
  ASSERT_NO_FATAL_FAILURE(Open());
  // The bar is gripped at 201 and pulled by 59, which puts the left pane's edge at 260.
  Pull(Locate(host->frame, {201, 100}), {59, 0});
  Await("the bar", [&] { return host->GetPane(Left).GetRect().right == 260; });
  const int32_t boundary = GetBoundary() - 60;
  Pull(Locate(host->bottom, {300, 1}), {0, -60});
  Await("the edge", [&] { return GetBoundary() == boundary; });

  DragAndDrop(LocateRow(GetWindow(), 2), Locate(host->top, {300, 100}), [&] { return Spell(host->row) == "Revenue"; });
  // Stops here if the drop failed, since the next step needs the rectangle of the dropped block.
  ASSERT_FALSE(HasFailure());
  DragAndDrop(Locate(host->top, host->row.GetBlockRect(0)->GetCentre()), Locate(host->bottom, {300, 100}),
              [&] { return host->row.IsEmpty() && host->choices.GetSize() == 1; });
  ASSERT_FALSE(HasFailure());

  for (const char* entry : {"Sum", "Count", "Mean"}) GetChoice(host->choices, 0).AddEntry(entry);
  // A click outside the list must close it without picking anything.
  ClickWithListOpen([&](const QWidget&) { return Locate(host->top, {300, 100}); });
  EXPECT_EQ(Spell(host->choices), "");
  // Rows count from 0, so row 2 is the third entry, Mean.
  ClickWithListOpen([](const QWidget& list) { return LocateRow(list, 2); });
  EXPECT_EQ(Spell(host->choices), "Mean");

  Send("windowmove " + std::to_string(GetWindow().winId()) + " 30 40");
  Await("the move", [&] { return host->frame.GetPlacement().normal.GetOrigin() == Point{30, 40}; });
  GetWindow().close();
  EXPECT_FALSE(host->frame.IsOpen());

  // A new host now has to show the place, the bar and the edge that the closed one had.
  ASSERT_NO_FATAL_FAILURE(Open());
  EXPECT_EQ(GetWindow().geometry(), QRect(30, 40, 896, 512));
  EXPECT_EQ(host->GetPane(Left).GetRect().right, 260);
  EXPECT_EQ(GetBoundary(), boundary);
}

}  // namespace
}  // namespace tq::test
