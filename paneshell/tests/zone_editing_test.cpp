/*
 * Edits zones through their own methods and through the manager, and checks the order of the
 * blocks with Spell(). The fixture adds a zone of levels beside the row of texts in the top
 * window, so that blocks can change their kind by moving between it, the row and the choices
 * below. Notices about insertions are read from the windows, and focus and slot states from the
 * manager.
 */
#include "corekit/array.h"
#include "sample_host.h"

namespace tq::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ZoneEditing : public ShownSample {
 protected:
  // An empty list makes a choice without entries, which some tests need.
  void AddChoice(std::initializer_list<const char*> texts) {
    TQArrayTQString entries;
    for (const char* text : texts) entries.Add(text);
    ASSERT_TRUE(choices.InsertChoiceBlock('c', kPaneNone, false, &entries));
  }

  C3PaneZone& levels = top.NewZone(C3PaneKind::Level);
};

TEST_F(ZoneEditing, InsertsWithNoticeOrReplacesWithout) {
  Fill(row, "AB");
  const auto replaced = row.GetBlock(1)->Watch();
  // Without notice, an insertion at an occupied index deletes the block there and takes its place:
  // A B becomes A X.
  EXPECT_TRUE(row.InsertTextBlock("X", 'X', C3PaneImageKind::Date, 1, false));
  EXPECT_TRUE(replaced.expired());
  EXPECT_THAT(top.inserted, IsEmpty());

  EXPECT_TRUE(row.InsertTextBlock("Y", 'Y', C3PaneImageKind::Date, 0, true));
  // Index 5 lies beyond the three blocks Y A X, so places 3 and 4 are filled with placeholders.
  // Negative indexes other than kPaneNone are refused.
  EXPECT_TRUE(row.InsertTextBlock("Z", 'Z', C3PaneImageKind::Date, 5, true));
  EXPECT_FALSE(row.InsertTextBlock("!", '!', C3PaneImageKind::Date, -2, true));
  EXPECT_EQ(Spell(row), "Y A X - - Z");
  EXPECT_THAT(top.inserted, ElementsAre(0, 5));
  EXPECT_EQ(manager.GetFocusItem(), row.GetBlock(5));

  // An item's own index is brought up to date only by RefreshZone(), so A still has 0 although it
  // now stands at 1.
  EXPECT_EQ(row.GetBlock(1)->GetContent().GetIndex(), 0);
  row.RefreshZone();
  EXPECT_EQ(row.GetBlock(1)->GetContent().GetIndex(), 1);
}

TEST_F(ZoneEditing, MovesCountWithoutTheMovedBlockButPositionsCountWithIt) {
  Fill(row, "ABCDE");
  // With B taken out, A C D E remains, and index 3 in that row lies before E.
  EXPECT_TRUE(row.MoveBlock(1, &row, 3));
  EXPECT_EQ(Spell(row), "A C D B E");
  // Position 2 is that of D while A is still in the row, so A ends up directly before D, at index
  // 1.
  EXPECT_TRUE(manager.MoveToPosition(PositionOf(row, 0), PositionOf(row, 2)));
  EXPECT_EQ(Spell(row), "C A D B E");
  EXPECT_TRUE(manager.SwapBlocks(PositionOf(row, 0), PositionOf(row, 4)));
  EXPECT_EQ(Spell(row), "E A D B C");
  for (const C3PaneBlock* block : row.GetBlocks()) EXPECT_EQ(block->GetZone(), &row);
}

TEST_F(ZoneEditing, ChangesNothingForAnIndexOrSlotThatIsNotThere) {
  Fill(row, "AB");
  // 7 is too large both for the two blocks and for the slots.
  for (const int32_t bad : {-1, -9, 7}) {
    EXPECT_FALSE(row.RemoveBlock(bad, true, true));
    EXPECT_FALSE(row.MoveBlock(bad, &levels, 0));
    EXPECT_FALSE(row.SetSlotVisible(true, 0, bad));
    EXPECT_FALSE(row.SetBlockFormat(bad, widgets::LineStyle::Dotted));
    EXPECT_FALSE(manager.SwapBlocks(PositionOf(row, 0), PositionOf(row, bad)));
    EXPECT_EQ(row.SetAttributeSlot(bad, C3PaneSlotRule::Always), C3PaneSlotRule::Hidden);
  }
  // The block exists here, but a move needs a definite target index.
  EXPECT_FALSE(row.MoveBlock(0, &levels, kPaneNone));
  EXPECT_EQ(Spell(row), "A B");
  EXPECT_TRUE(row.HasNoShownSlot());
}

TEST_F(ZoneEditing, GathersTheLevelsOfOneObjectIntoAChoice) {
  for (const char* text : {"a1", "b1", "a2", "a3"}) levels.InsertLevelBlock(text, text[0], kPaneNone, 1, false);
  // Moving a2 takes along the other levels with object 'a'. The moved one leads the entries and is
  // selected; a1 and a3 follow in their old order.
  EXPECT_TRUE(levels.MoveBlock(2, &choices, 0));
  EXPECT_EQ(Spell(levels), "b1");
  EXPECT_EQ(Spell(choices), "a2");
  EXPECT_THAT(GetChoice(choices, 0).GetEntries(), ElementsAre("a2", "a1", "a3"));
  EXPECT_THAT(bottom.inserted, ElementsAre(0, 0));
  EXPECT_THAT(bottom.chosen, ElementsAre("a2"));
}

TEST_F(ZoneEditing, SpreadsAChoiceIntoLevelsInReverse) {
  AddChoice({"A", "B", "C"});
  EXPECT_TRUE(choices.MoveBlock(0, &levels, 0));
  // The result is as if each entry went in at index 0 in turn: A, then B A, then C B A.
  EXPECT_EQ(Spell(levels), "C B A");
  EXPECT_TRUE(choices.IsEmpty());
}

TEST_F(ZoneEditing, LeavesABlockWhereItWasWhenNothingCanBeMadeOfIt) {
  AddChoice({});
  const C3PaneBlock* block = choices.GetBlock(0);
  C3PaneZone unknown(9, C3PaneKind{5}, false);
  for (C3PaneZone* target : {&levels, &unknown}) {
    // A choice without entries yields no levels, and the other zone's kind is unknown. Index 3
    // must not leave placeholders behind in the empty target, and the very same block must be back
    // in its zone.
    EXPECT_FALSE(choices.MoveBlock(0, target, 3));
    EXPECT_TRUE(target->IsEmpty());
    ASSERT_EQ(choices.GetBlock(0), block);
    EXPECT_EQ(block->GetZone(), &choices);
  }
  EXPECT_THAT(top.inserted, IsEmpty());
}

TEST_F(ZoneEditing, TakesInADetachedBlockByTheKindOfItsContent) {
  Fill(row, "AB");
  C3PaneBlock* a = row.GetBlock(0);
  C3PaneBlock* b = row.GetBlock(1);
  // The second argument closes the gap and the third deletes the block. Both blocks survive here,
  // but only A leaves a placeholder.
  ASSERT_TRUE(row.RemoveBlock(1, true, false));
  ASSERT_TRUE(row.RemoveBlock(0, false, false));
  EXPECT_EQ(a->GetZone(), nullptr);

  EXPECT_TRUE(row.InsertBlock(b, kPaneNone));
  // The row took B back as it was, but a zone of levels needs another kind of content, so A is
  // converted.
  EXPECT_TRUE(levels.InsertBlock(a, kPaneNone));
  EXPECT_EQ(Spell(row), "- B");
  EXPECT_EQ(row.GetBlock(1), b);
  EXPECT_EQ(levels.GetBlock(0)->GetContent().GetKind(), C3PaneKind::Level);

  // Unlike a move, this leaves B in the row as well.
  EXPECT_TRUE(manager.ConvertToPosition(PositionOf(row, 1), PositionOf(levels, kPaneNone)));
  EXPECT_EQ(Spell(row) + ", " + Spell(levels), "- B, A B");
}

TEST_F(ZoneEditing, FindsObjectsPastPlaceholders) {
  Fill(row, "ABAA");
  row.RemoveBlock(1, false, true);
  EXPECT_EQ(row.FindBlockByObject('A'), 0);
  EXPECT_EQ(row.FindNextByObject('A'), 2);
  // Asking again gives 2 again, because the search goes on from the last FindBlockByObject() or
  // FindByObjectFrom(), not from its own last answer.
  EXPECT_EQ(row.FindNextByObject('A'), 2);
  EXPECT_EQ(row.FindByObjectFrom('A', 1), 2);
  EXPECT_EQ(row.FindNextByObject('A'), 3);
  EXPECT_EQ(row.FindBlockByObject('B'), kPaneNone);
}

TEST_F(ZoneEditing, KeepsTheFocusAtItsIndexAsBlocksGo) {
  Fill(row, "ABC");
  row.GetBlock(1)->GetContent().SetFocus(true);
  // Deleting B at index 1 gives the focus to C, which moves up to 1. When C goes, index 1 is past
  // the end and A, the last block left, gets it.
  for (const char next : {'C', 'A'}) {
    ASSERT_TRUE(manager.DeleteAt(manager.GetFocusPosition()));
    EXPECT_EQ(manager.GetFocusPosition().object, next);
    EXPECT_EQ(manager.GetFocusItem(), &row.GetBlock(row.GetUpperBound())->GetContent());
  }
  ASSERT_TRUE(manager.DeleteAt(manager.GetFocusPosition()));
  EXPECT_TRUE(manager.GetFocusPosition().IsEmpty());

  Fill(row, "A");
  row.GetBlock(0)->GetSlotItem(3)->SetFocus(true);
  row.ClearZone();
  EXPECT_EQ(manager.GetFocusItem(), nullptr);
}

TEST_F(ZoneEditing, MovesASlotAndItsState) {
  row.SetAttributeSlot(0, C3PaneSlotRule::IfVisible);
  Fill(row, "AB");
  const C3PaneZonePosition a = PositionOf(row, 0, 0);
  const C3PaneZonePosition b = PositionOf(row, 1, 0);
  manager.ShowSlotAt(a);
  row.SetFirstSlotState(0, 0);

  // The slot's state travels with it: image 9 now shows on B, while A is back at 11. Both
  // positions name places by index, so they can still be used after the move.
  EXPECT_TRUE(manager.MoveSlot(a, PositionOf(row, 1)));
  EXPECT_FALSE(manager.IsSlotVisibleAt(a));
  C3PaneZonePosition focus;
  EXPECT_TRUE(manager.IsFocusSlotVisible(0, focus));
  EXPECT_EQ(focus.index, 1);
  EXPECT_EQ(a.GetSlotItem()->GetImage(), 11);
  EXPECT_EQ(b.GetSlotItem()->GetImage(), 9);
  EXPECT_TRUE(manager.ToggleSlot(b));
  EXPECT_EQ(b.GetSlotItem()->GetImage(), 11);

  manager.ActOnFocus(2);
  EXPECT_EQ(manager.GetSourcePosition().window_number, C3PaneZonePosition::kWindowArea);
  EXPECT_EQ(manager.GetSourcePosition().slot, 2);
  EXPECT_THAT(manager.log, ElementsAre("act on 1"));
}

TEST_F(ZoneEditing, SurvivesItsPartsGoingInAnyOrder) {
  auto window = std::make_unique<C3PaneZoneWnd>(9, "", 0, &frame, false);
  C3PaneZone zone(0, C3PaneKind::Text, false);
  manager.AddWindow(window.get());
  window->AddZone(&zone);
  Fill(zone, "A");
  zone.FocusFirstBlock(true);
  // The zone is on the stack and outlives its window. It keeps its block, but the manager must
  // forget the focus that was in it.
  window.reset();
  EXPECT_EQ(manager.GetFocusItem(), nullptr);
  EXPECT_FALSE(manager.OnCommand(C3PaneCommand::Down));
  EXPECT_TRUE(zone.MoveBlock(0, &levels, 0));

  // NewZone() made this zone with new. Its window has to drop it from the list, and the reference
  // must not be used afterwards.
  delete &levels;
  EXPECT_EQ(manager.GetFocusPosition().GetItem(), nullptr);
  EXPECT_THAT(top.GetZones(), ElementsAre(&row));
}

}  // namespace
}  // namespace tq::test
