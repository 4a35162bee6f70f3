/*
 * Exercises the frame around the panes: how it shares out its space, passes on fonts, help and
 * commands, and opens, closes and runs modally. The Splitter and OpenFrame tests start with the
 * sample already open. The ModalRun tests open a main frame of their own instead and must post
 * their actions to the event loop beforehand, because a modal run returns only when it has ended.
 */
#include "os/event_loop.h"
#include "paneshell/host_interface.h"
#include "paneshell/pass_through.h"
#include "sample_host.h"
#include "support/fake_event_loop.h"
#include "widgetkit/feedback.h"

namespace tq::test {
namespace {

using namespace widgets;
using testing::ElementsAre;
using enum C3PanePlace;

class Splitter : public ShownSample {
 protected:
  // Works only for a pane that holds a form view; for another, the cast to a reference throws
  // std::bad_cast.
  C3PaneObjectView& GetInnerView(C3PanePlace place) {
    return *dynamic_cast<C3PaneFormView&>(GetPane(place)).GetInnerView();
  }
  Rect GetRightSide() const { return splitter.GetRightContainer().GetRect(); }
  // Presses one pixel inside the bar and lets go at x = to, in the splitter's coordinates. The
  // bar's left edge lands there, so a drag to 300 makes the left pane 300 wide.
  void DragBar(int32_t to) { pointer.Drag(splitter, {splitter.GetBarRect().left + 1, 50}, splitter, {to, 50}); }

  C3PaneSplitterWnd& splitter = frame.GetSplitter();
};

TEST_F(Splitter, SharesTheWindowAmongThePanes) {
  EXPECT_EQ(frame.GetPlacement(), (Placement{ShowState::Normal, {0, 0, 896, 512}}));
  EXPECT_EQ(frame.GetTitle(), "Sample");
  EXPECT_EQ(GetPane(BottomRight).GetCaption(), "Choices");
  EXPECT_EQ(GetPane(Left).GetRect(), (Rect{0, 0, 200, 512}));
  // The bar takes 2 pixels after the 200 of the left pane. The right panes count from their own
  // container, which is 896 - 202 = 694 wide, and each gets half of the height of 512.
  EXPECT_EQ(GetRightSide(), (Rect{202, 0, 896, 512}));
  EXPECT_EQ(GetPane(BottomRight).GetRect(), (Rect{0, 256, 694, 512}));

  frame.SetRect({0, 0, 1000, 600});
  frame.ShowStatusBar(true);
  EXPECT_EQ(frame.GetStatusBar().GetRect(), (Rect{202, 577, 1000, 600}));
  // The top pane keeps its 256 when the frame grows, and the bottom one takes up the difference.
  EXPECT_EQ(GetPane(BottomRight).GetRect(), (Rect{0, 256, 798, 580}));

  shell.ShowPane(TopRight, false);
  EXPECT_EQ(GetPane(BottomRight).GetRect(), (Rect{0, 0, 798, 580}));
  EXPECT_EQ(GetInnerView(BottomRight).GetEdges(), C3PaneEdges());
  shell.ShowPane(TopRight, true);
  // Hiding works differently the other way round: the bottom pane grew into the place of the top
  // one, but the top one stays 256 high.
  shell.ShowPane(BottomRight, false);
  EXPECT_EQ(GetPane(TopRight).GetRect().GetHeight(), 256);
}

TEST_F(Splitter, FollowsTheBarToTheEdgeAndBack) {
  EXPECT_EQ(pointer.Move(splitter, {201, 50}), Cursor::SplitAcross);
  DragBar(300);
  EXPECT_EQ(GetPane(Left).GetRect().GetWidth(), 300);
  // Dragging past the window's left edge hides the pane, while the bar stays at 0 to 2, where the
  // next drag can still take hold of it.
  DragBar(-40);
  EXPECT_FALSE(frame.IsPaneVisible(Left));
  EXPECT_EQ(GetRightSide().left, 2);
  DragBar(150);
  EXPECT_TRUE(GetPane(Left).IsVisible());
  EXPECT_EQ(GetRightSide().left, 152);

  frame.ShowPane(Left, false);
  EXPECT_EQ(splitter.GetBarRect().left, 0);
  // The width from the last drag outlives the hiding.
  frame.ShowPane(Left, true);
  EXPECT_EQ(splitter.GetBarRect().left, 150);
}

TEST_F(Splitter, ResizesTheRightPanesByTheEdgesThatFaceEachOther) {
  // Takes y within the view that is dragged and returns the resulting top of the bottom pane,
  // which is also the height of the top one.
  const auto drag_edge = [&](C3PanePlace place, int32_t y, int32_t by) {
    pointer.Drag(GetInnerView(place), {50, y}, GetInnerView(place), {50, y + by});
    return GetPane(BottomRight).GetRect().top;
  };
  EXPECT_EQ(pointer.Move(GetInnerView(BottomRight), {50, 2}), Cursor::SplitDown);
  EXPECT_EQ(drag_edge(BottomRight, 2, -20), 236);
  EXPECT_EQ(drag_edge(TopRight, GetInnerView(TopRight).GetRect().GetHeight() - 2, 30), 266);
  // The upper edge of the top pane faces no other pane, so dragging it changes nothing. The drag
  // after it stops at 40, however far the pointer goes.
  EXPECT_EQ(drag_edge(TopRight, 2, 30), 266);
  EXPECT_EQ(drag_edge(BottomRight, 2, -1000), 40);
}

using OpenFrame = ShownSample;

TEST_F(OpenFrame, FollowsTheSystemFontOrKeepsTheOneItHas) {
  const auto get_tree_rect = [&] { return GetPane(Left).GetControlRect(*form.GetTree()); };
  Fill(row, "A");
  Rect expected = get_tree_rect();
  // The characters grow from 13 to 26 pixels in height, which pushes the tree down by the
  // difference of 13. In the second round the system has no font to offer, and the same numbers
  // must still hold.
  expected.top += 13;
  for (const std::optional<Font>& font : {std::optional(Font{.points = 16}), std::optional<Font>()}) {
    user.SetSystemFont(font);
    UserInput::ChangeSystemFont(frame);
    EXPECT_EQ(get_tree_rect(), expected);
    EXPECT_EQ(row.GetBlockInnerRect(0)->GetHeight(), 26 + 6);
  }
}

TEST_F(OpenFrame, AsksForTheNearestHelp) {
  // No help context is set yet, so this key press adds no id. Later the top pane answers with its
  // own 11, and the bottom pane, which has none, falls back on the frame's 10.
  UserInput::PressKey(top, {Key::Help});
  frame.SetHelpContext(10);
  frame.SetPaneHelpContext(TopRight, 11);
  UserInput::PressKey(top, {Key::Help});
  UserInput::PressKey(bottom, {Key::Help});
  EXPECT_THAT(user.GetHelpIds(), ElementsAre(11, 10));
}

TEST_F(OpenFrame, PassesCommandsOnToTheApplication) {
  std::vector<ControlId> commands;
  SetApplicationHandler([&](const Event& event) { return commands.emplace_back(event.control); });
  frame.SetAccelerators({{{Key::Escape}, 20}});
  UserInput::ClickTool(frame, 21);
  UserInput::PressKey(top, {Key::Escape});
  // The same key in the left pane produces no command, so 20 appears only once in the list.
  UserInput::PressKey(GetPane(Left), {Key::Escape});
  UserInput::Select(*form.GetTree(), {1});
  // The handler refers to the local vector and must be gone before that is.
  SetApplicationHandler(nullptr);
  EXPECT_THAT(commands, ElementsAre(21, 20, C3PaneBrowserView::kTree));
}

TEST_F(OpenFrame, ComesBackWithItsContentsAfterClosing) {
  EXPECT_FALSE(Show());
  EXPECT_FALSE(frame.CreateLeftPane("Late", {}, {}, nullptr));
  UserInput::Dismiss(frame);
  EXPECT_EQ(frame.GetBrowserTree(), nullptr);
  // The zones belong to the sample's windows and can be filled while the frame is closed; the
  // block is laid out on reopening.
  Fill(row, "A");
  ASSERT_TRUE(Show());
  form.SetCaption("Again");
  EXPECT_EQ(GetPane(Left).GetCaption(), "Again");
  EXPECT_EQ(form.GetTree()->GetItemCount(), 3);
  EXPECT_FALSE(row.GetArea().IsEmpty());
}

TEST_F(OpenFrame, PassesThroughOnlyTheListedCalls) {
  struct Sum : C3PanePassThroughTarget {
    intptr_t Call(int32_t accessor, int32_t operation, std::span<const intptr_t> arguments) override {
      return accessor + operation + (arguments.empty() ? 0 : arguments.back());
    }
  } sum;
  EXPECT_EQ(top.PassThrough(1832, 51, {}), std::nullopt);
  top.SetPassThroughTarget(&sum);
  EXPECT_EQ(top.PassThrough(1813, 39, {0, 0x10001}), 1813 + 39 + 0x10001);
  // This call gets only the low 16 bits of its last argument, so 0x10001 arrives as 1. The call
  // before it passes the whole value.
  EXPECT_EQ(top.PassThrough(1832, 49, {0, 0x10001}), 1832 + 49 + 1);
  EXPECT_EQ(top.PassThrough(1815, 33, {}), std::nullopt);
  EXPECT_EQ(top.PassThrough(1816, 48, {1, 2}), std::nullopt);
}

TEST_F(OpenFrame, IsBusyWhileTheHostWorks) {
  C3PaneHostInterfaceImpl host;
  // An end without a beginning must not count, or the next BeginWork() would be cancelled out.
  host.EndWork();
  host.BeginWork();
  EXPECT_TRUE(user.IsBusy());
  host.EndWork();
  EXPECT_FALSE(user.IsBusy());
}

TEST(FrameCreation, FailsWithoutADisplayOrWithoutSoundPanes) {
  SampleHost host;
  EXPECT_FALSE(host.Show());
  EXPECT_EQ(host.frame.RunModal(nullptr, true), C3PaneFrameWnd::kNoResult);

  // From here on there is a display, so what fails below fails for other reasons.
  const ScriptedUser user;
  EXPECT_FALSE(C3PaneFrameWnd().Create("No panes", nullptr));
  EXPECT_FALSE(host.frame.CreateLeftPane("", {}, {}, nullptr, &C3PaneFormView::class_record));
  EXPECT_FALSE(host.frame.CreateRightPane(C3PanePlace{3}, "", {}, {}, nullptr));
  // The pane is accepted when it is created; the failure comes only on showing, and leaves the
  // frame closed.
  EXPECT_TRUE(host.frame.CreateRightPane(TopRight, "", {}, {}, nullptr, &C3PaneFormView::class_record));
  EXPECT_FALSE(host.Show());
  EXPECT_FALSE(host.frame.IsOpen());
}

class ModalRun : public testing::Test {
 protected:
  // Ends the run with the number of the tool that is clicked, and takes no notice of the pointer.
  struct ModalFrame : C3PaneFrameWnd {
    ModalFrame() : C3PaneFrameWnd("Modal") {}
    bool OnCommand(const Event& event) override {
      EndModal(event.control);
      return true;
    }
    bool FilterMessage(const Input& input) override { return std::holds_alternative<PointerEvent>(input.event); }
    // Saving happens once in each run, on its way out, so this is where the state of the windows
    // at that moment is caught.
    bool SaveLayout(TQRegisterySection&) override {
      seen = IsVisible() ? "shown" : "hidden";
      seen += owner && owner->IsEnabled() ? ", owner on" : ", owner off";
      seen += GetMainFrame()->IsEnabled() ? ", main on" : ", main off";
      return ++saves;
    }

    int saves = 0;
    Frame* owner = nullptr;
    std::string seen;  // when the layout is saved
  };

  ModalRun() {
    main.Open(nullptr, {});
    SetMainFrame(&main);
  }

  ScriptedUser user;
  FakeEventLoop loop;
  Frame main;
  // Must come before host, whose initializer uses the pointer.
  ModalFrame* frame = new ModalFrame;
  SampleHost host{frame};
};

TEST_F(ModalRun, EndsInAnyOfFourWaysAndAlwaysFreesItsOwners) {
  Frame owner;
  owner.Open(&main, {});
  frame->owner = &owner;
  const std::tuple<std::function<void()>, int32_t, const char*> endings[] = {
      {[&] { UserInput::ClickTool(*frame, 5); }, 5, "hidden, owner on, main off"},
      {[&] { UserInput::Dismiss(*frame); }, C3PaneFrameWnd::kClosed, "hidden, owner on, main off"},
      {[&] { frame->DestroyWindow(); }, C3PaneFrameWnd::kNoResult, "shown, owner off, main off"},
      {[] { /* The loop runs out, as when the application quits. */ }, C3PaneFrameWnd::kNoResult,
       "hidden, owner on, main off"},
  };
  for (const auto& [end, result, seen] : endings) {
    frame->saves = 0;
    os::PostCall([&] {
      EXPECT_FALSE(owner.IsEnabled() || main.IsEnabled());
      end();
    });
    EXPECT_EQ(frame->RunModal(&owner, true), result);
    EXPECT_TRUE(owner.IsEnabled() && main.IsEnabled());
    EXPECT_FALSE(frame->IsOpen());
    EXPECT_EQ(frame->saves, 1);
    EXPECT_EQ(frame->seen, seen);
  }
}

TEST_F(ModalRun, DisablesTheMainFrameAsTheModeSaysAndFiltersInput) {
  Fill(host.row, "A");
  for (const int32_t mode : {1, 2, 3, 4, 9}) {
    os::PostCall([&] {
      // Only modes 1 and 4 leave the main frame enabled; 9 is treated like 2 and 3.
      EXPECT_EQ(main.IsEnabled(), mode == 1 || mode == 4);
      EXPECT_FALSE(host.form.GetTree()->HasDragHandler());
      // The click lands on block A and would be logged as "down", but FilterMessage() swallows it,
      // so the log stays empty.
      FrameDriver(*frame).Click(host.top, {20, 20});
      UserInput::Dismiss(*frame);
    });
    EXPECT_TRUE(host.shell.Show(&host.form, C3PaneShowMode{mode}));
  }
  EXPECT_THAT(host.manager.log, testing::IsEmpty());
}

}  // namespace
}  // namespace tq::test
