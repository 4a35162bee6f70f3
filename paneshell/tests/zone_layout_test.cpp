/*
 * Pins down the pixel geometry of zones and the way points are turned back into blocks. Blocks
 * start 4 pixels from the zone's edge, their content lies another 4 pixels inside, and neighbours
 * overlap by one pixel. Most numbers below follow from these three.
 */
#include "sample_host.h"

namespace tq::test {
namespace {

using widgets::Rect;
using ZoneLayout = ShownSample;

TEST_F(ZoneLayout, WrapsARowAtTheEdgeOfTheWindow) {
  top.SetRect({0, 0, 300, 200});
  row.SetWrap(true);
  Fill(row, "ABCDE");
  for (C3PaneBlock* block : row.GetBlocks()) block->SetWidth(86);

  EXPECT_EQ(row.GetBlockRect(0), (Rect{4, 4, 90, 34}));
  EXPECT_EQ(row.GetBlockInnerRect(0), (Rect{8, 8, 86, 30}));
  // Blocks of 86 are 85 apart, so the third starts at 4 + 2 * 85 = 174. A fourth would end at 345,
  // beyond 300, and wraps to y = 4 + 29.
  EXPECT_EQ(row.GetBlockRect(2), (Rect{174, 4, 260, 34}));
  EXPECT_EQ(row.GetBlockRect(3), (Rect{4, 33, 90, 63}));
  EXPECT_EQ(row.GetArea(), (Rect{0, 0, 264, 67}));
  EXPECT_EQ(top.GetExtent(), (C3PaneSize{264, 67}));

  top.SetRect({0, 0, 20, 200});
  // A window narrower than one block still gets one block per line: 4 + 4 * 29 = 120.
  EXPECT_EQ(row.GetBlockRect(4), (Rect{4, 120, 90, 150}));
}

TEST_F(ZoneLayout, GivesAColumnOneWidthAndWrapsItSideways) {
  top.SetRect({0, 0, 300, 80});
  row.SetWrap(true);
  row.SetOrientation(C3PaneOrientation::Vertical);
  Fill(row, "ABC");
  EXPECT_EQ(row.GetBlockRect(1), (Rect{4, 33, 98, 63}));
  row.GetBlock(0)->GetContent().SetWidth(100);
  // The widest content sets the width for every block: 100 + 2 * 4 = 108, also in the second
  // column, which starts at 4 + 107.
  EXPECT_EQ(row.GetBlockRect(2), (Rect{111, 4, 219, 34}));
}

TEST_F(ZoneLayout, LeavesRoomForPlaceholders) {
  Fill(row, "ABC");
  row.RemoveBlock(1, false, true);
  row.RefreshZone();
  // A is 102 wide and the placeholder 50, each less one pixel of overlap.
  EXPECT_EQ(row.GetBlockRect(2)->left, 4 + 101 + 49);
  EXPECT_EQ(row.InsertionIndex({120, 10}), 1);
  int32_t index = 0;
  EXPECT_TRUE(row.HitBlock({120, 10}, index));
  // A placeholder counts as a hit, but there is no block to name.
  EXPECT_EQ(index, kPaneNone);
}

TEST_F(ZoneLayout, PlacesTheSlotItemsThatTheZoneShows) {
  Fill(row, "A");
  const auto get_slot = [&](int32_t slot) { return row.GetBlock(0)->GetSlotItem(slot)->GetRect(); };
  for (const int32_t slot : {0, 3, 4}) row.SetAttributeSlot(slot, C3PaneSlotRule::Always);
  row.SetAttributeSlot(1, C3PaneSlotRule::IfVisible);
  row.SetSlotVisible(true, 0, 2);
  EXPECT_EQ(get_slot(0), (Rect{104, 8, 126, 30}));
  // Slot 1 has a rule but has not been made visible, and slot 2 was made visible but has no rule;
  // a slot needs both to appear.
  EXPECT_TRUE(get_slot(1).IsEmpty() && get_slot(2).IsEmpty());
  EXPECT_EQ(get_slot(3), (Rect{128, 8, 150, 30}));
  EXPECT_EQ(get_slot(4), (Rect{8, 32, 30, 54}));
  EXPECT_EQ(row.GetBlockRect(0), (Rect{4, 4, 154, 58}));

  row.SetSlotVisible(true, 0, 1);
  row.SetSlotPlacement(C3PaneSlotPlacement::Under);
  EXPECT_EQ(get_slot(1), (Rect{32, 32, 54, 54}));
  // With the new placement, slot 3 takes the place beside the content that slot 0 had.
  EXPECT_EQ(get_slot(3), (Rect{104, 8, 126, 30}));
}

TEST_F(ZoneLayout, WaitsWhileLayoutIsNotAllowed) {
  // Layout is held up in the other window, yet the row has to wait as well.
  bottom.SetLayoutAllowed(false);
  Fill(row, "A");
  EXPECT_TRUE(row.GetBlockRect(0)->IsEmpty());
  bottom.SetLayoutAllowed(true);
  EXPECT_FALSE(row.GetBlockRect(0)->IsEmpty());
}

TEST_F(ZoneLayout, FindsWhereADropWouldGo) {
  EXPECT_EQ(row.InsertionIndex({50, 10}), 0);
  Fill(row, "ABCD");
  const auto get_end = [&](int32_t index) { return row.GetBlockInnerRect(index)->right; };
  // The last three pixels of a block's inner part already count as the place after it.
  const std::pair<int32_t, int32_t> cases[] = {
      {0, 0}, {get_end(2) - 4, 2}, {get_end(2) - 3, 3}, {get_end(3) - 2, 4}, {get_end(3) + 1, 4}};
  for (const auto& [x, index] : cases) EXPECT_EQ(row.InsertionIndex({x, 10}), index) << x;

  int32_t index = 0;
  EXPECT_FALSE(row.HitBlock({row.GetBlockRect(1)->right, 100}, index));
  // Below the row there is no hit, but the index is set all the same.
  EXPECT_EQ(index, 1);
  EXPECT_TRUE(row.HitBlock({600, 10}, index));
  EXPECT_EQ(index, 4);
}

TEST_F(ZoneLayout, TellsWhatLiesAtAPoint) {
  row.SetAttributeSlot(5, C3PaneSlotRule::Always);
  Fill(row, "AB");
  row.GetBlock(0)->GetContent().SetEnabled(false);
  const struct {
    C3PanePoint point;
    int32_t zone, index, slot;
    C3PaneObject object;
  } cases[] = {
      {{20, 20}, 0, 0, kPaneWholeBlock, 'A'},   {{110, 20}, 0, 0, 5, 'A'},
      {{150, 20}, 0, 1, kPaneContentSlot, 'B'}, {{150, 5}, 0, 1, kPaneWholeBlock, 'B'},
      {{150, 1}, 0, 1, kPaneWholeBlock, 'B'},   {{150, 100}, kPaneNone, kPaneNone, kPaneWholeBlock, kPaneNoObject},
  };
  for (const auto& expected : cases) {
    C3PaneZonePosition found;
    ASSERT_TRUE(top.HitTest(expected.point, found, false));
    EXPECT_EQ(found.GetWindow(), &top);
    EXPECT_EQ(std::tie(found.zone_number, found.index, found.slot, found.object),
              std::tie(expected.zone, expected.index, expected.slot, expected.object));
  }
}

}  // namespace
}  // namespace tq::test
