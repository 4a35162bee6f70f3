/*
 * Drives two zones through simulated pointer, key and drag input, then checks what they hold and
 * what their manager recorded. The window top stands over row and bottom over choices, and a point
 * counts from the window passed with it. Tests fill the zones first, since block positions are
 * read back from the layout. Expected logs are compared whole and in order, so an extra or missing
 * notification fails a test as surely as a wrong one.
 */
#include "sample_host.h"

namespace tq::test {
namespace {

using namespace widgets;
using testing::ElementsAre;
using testing::IsEmpty;

class ZoneWindow : public ShownSample {
 protected:
  // The index must name an existing block, because the rectangle is dereferenced unchecked.
  Point GetCentre(int32_t index) const { return row.GetBlockRect(index)->GetCentre(); }

  // Appends, so the new choice is the one at the upper bound, and reads the button's place only
  // after RefreshZone. The point is meant for bottom.
  Point AddChoice() {
    choices.InsertChoiceBlock('c', kPaneNone, false);
    C3PaneChoiceItem& choice = GetChoice(choices, choices.GetUpperBound());
    for (const char* entry : {"Sum", "Count", "Mean"}) choice.AddEntry(entry);
    choices.RefreshZone();
    return choice.GetButtonRect().GetCentre();
  }
};

TEST_F(ZoneWindow, WidensAContentByItsRightEdge) {
  Fill(row, "AB");
  const C3PaneTextItem& content = row.GetBlock(1)->GetContent();
  const auto get_edge = [&] { return Point{content.GetRect().right, 20}; };
  EXPECT_EQ(pointer.Move(top, get_edge() - Point{3, 0}), Cursor::Arrow);
  EXPECT_EQ(pointer.Move(top, get_edge() - Point{2, 0}), Cursor::SizeAcross);

  const int32_t left = content.GetRect().left;
  pointer.Press(top, get_edge());
  // The press was on the edge itself, so the width is the pointer's distance from left, held
  // within 16 to 1600: 10 gives 16, 2000 gives 1600, and 120 stays.
  for (const auto& [to, width] : {std::pair(10, 16), std::pair(2000, 1600), std::pair(120, 120)}) {
    pointer.Move(top, {left + to, 20});
    EXPECT_EQ(content.GetRect().GetWidth(), width);
  }
  EXPECT_EQ(top.resized, 1);
  EXPECT_THAT(manager.log, IsEmpty());

  // Empties the row while the button is still down, so the resize loses its block midway. Neither
  // content nor get_edge may be used from here on.
  row.ClearZone();
  pointer.Move(top, {300, 20});
  pointer.Release();
  EXPECT_EQ(pointer.Move(top, {300, 20}), Cursor::Arrow);
}

TEST_F(ZoneWindow, TakesItemsFromTheTreeAndBlocksFromZones) {
  for (const Item item : {2, 0}) {
    pointer.PickUp(*form.GetTree(), item);
    pointer.Move(top, {500, 100});
    pointer.Release();
  }
  EXPECT_EQ(Spell(row), "Revenue Region");
  EXPECT_EQ(row.GetBlock(0)->GetHostFlag(), 7);
  EXPECT_FALSE(manager.IsInternalDrag());

  pointer.Drag(top, GetCentre(1), top, GetCentre(0));
  EXPECT_EQ(Spell(row), "Region Revenue");
  EXPECT_TRUE(manager.IsInternalDrag());

  // After the swap block 1 is Revenue, which came from tree item 2, hence the object 2 expected in
  // choices.
  pointer.Drag(top, GetCentre(1), bottom, {50, 50});
  EXPECT_EQ(Spell(row), "Region");
  EXPECT_EQ(GetChoice(choices, 0).GetObject(), 2);
}

TEST_F(ZoneWindow, LosesNoBlockToADropThatDoesNotHappen) {
  Fill(row, "AB");
  // Two pixels are too few to start a drag, so this adds "down 0" without a "leave". The cancelled
  // and the refused drag below add both.
  pointer.Drag(top, GetCentre(0), top, GetCentre(0) + Point{2, 2});
  pointer.Press(top, GetCentre(0));
  pointer.Move(bottom, {50, 50});
  pointer.CancelDrag();
  manager.accepts = false;
  pointer.Drag(top, GetCentre(1), bottom, {50, 50});
  EXPECT_EQ(Spell(row), "A B");
  EXPECT_THAT(manager.log, ElementsAre("down 0", "down 0", "leave", "down 1", "leave"));
}

TEST_F(ZoneWindow, DoesNotTakeForeignDataForTheLastBlockClicked) {
  Fill(row, "A");
  pointer.Click(top, GetCentre(0));
  pointer.BringForeignData();
  pointer.Move(bottom, {50, 50});
  pointer.Release();
  EXPECT_FALSE(manager.IsInternalDrag());
  EXPECT_EQ(Spell(row), "A");
}

TEST_F(ZoneWindow, DoesNotTakeAnotherManagersBlockForItsOwn) {
  SampleHost other;
  ASSERT_TRUE(other.Show());
  Fill(other.row, "X");
  Fill(row, "A");
  pointer.Click(top, GetCentre(0));
  // Both hosts now have a pressed block and share one zone format, so the format alone cannot tell
  // whose block is being dragged.
  FrameDriver(other.frame).Press(other.top, GetCentre(0));
  EXPECT_FALSE(UserInput::Drag(frame, {DragPhase::Over, bottom.ToFrame({50, 50}), C3PaneZoneWnd::kZoneFormat}));
}

TEST_F(ZoneWindow, ReportsTheTreeAsAnOutsideTarget) {
  Fill(row, "A");
  form.GetTree()->Select(2);
  pointer.Click(top, GetCentre(0));
  UserInput::Drag(*form.GetTree(), {DragPhase::Drop, {3, 4}, C3PaneZoneWnd::kZoneFormat});
  EXPECT_EQ(manager.GetTargetPosition(), C3PaneZonePosition::OutsideObject(2, {3, 4}));

  form.GetTree()->Select(1);
  UserInput::PressKey(top, {Key::Delete});
  EXPECT_EQ(manager.GetSourcePosition().object, 'A');
  EXPECT_THAT(manager.log, ElementsAre("down 0", "act on 2", "act on 1"));
}

TEST_F(ZoneWindow, MovesTheFocusWithAnyArrowAndKeepsItInSight) {
  UserInput::PressKey(top, {Key::Right});
  Fill(row, "ABCDEFGHI");
  // The later blocks keep their indices: H is still found at 7. From block 0, Left and Up go
  // nowhere, Right skips the gap to 2, Down goes to 3 and Up returns to 2.
  row.RemoveBlock(1, false, true);
  row.FocusFirstBlock(true);
  for (const Key key : {Key::Left, Key::Up, Key::Right, Key::Down, Key::Up}) UserInput::PressKey(top, {key});
  EXPECT_THAT(manager.log, ElementsAre("down 2", "down 3", "down 2"));
  EXPECT_EQ(manager.GetFocusItem(), row.GetBlock(2));

  // Six presses lead from block 2 to the last, 8; the other three have nowhere to go.
  for (int i = 0; i < 9; ++i) UserInput::PressKey(top, {Key::Right});
  EXPECT_EQ(top.GetView().right, row.GetBlockRect(8)->right);
  pointer.Click(top, GetCentre(7));
  EXPECT_EQ(manager.GetFocusPosition().object, 'H');
}

TEST_F(ZoneWindow, DropsAListUnderAChoiceAndTakesThePick) {
  const Point button = AddChoice();
  const Point other_button = AddChoice();
  // Popup handlers are queued before the clicks that open the lists, and run in that order. This
  // one picks nothing, so the next click starts without a selection too.
  user.ExpectPopup([](PopupList& list) { EXPECT_EQ(list.GetSelection(), std::nullopt); });
  user.ExpectPopup([&](PopupList& list) {
    EXPECT_THAT(list.GetEntries(), ElementsAre("Sum", "Count", "Mean"));
    EXPECT_EQ(list.GetRect(), (Rect{7, 25, 93, 124}));
    GetChoice(choices, 1).Press(other_button);
    list.Close(2);
  });
  user.ExpectPopup([](PopupList& list) { EXPECT_EQ(list.GetSelection(), 2); });
  for (int i = 0; i < 3; ++i) pointer.Click(bottom, button);
  pointer.Click(bottom, button - Point{20, 0});
  // The trailing space is the second choice, still without a pick.
  EXPECT_EQ(Spell(choices), "Mean ");
  EXPECT_THAT(bottom.chosen, ElementsAre("Mean", "Mean"));
}

TEST_F(ZoneWindow, ClosesTheListOfABlockThatIsDeleted) {
  user.ExpectPopup([&](PopupList& list) {
    // Deletes the block from inside its own open list, which must stop running before the click
    // returns.
    choices.ClearZone();
    EXPECT_FALSE(list.IsRunning());
  });
  pointer.Click(bottom, AddChoice());
  user.ExpectPopup([](PopupList& list) { list.Close(0); });
  pointer.Click(bottom, AddChoice());
  EXPECT_EQ(Spell(choices), "Sum");
}

}  // namespace
}  // namespace tq::test
