/*
 * Checks how a view's selection holds up when its mode, its rows or its model change. The views
 * and the three rows come from SampleDialog, which is never run here.
 */
#include "widgetkit/item_view.h"

#include <gmock/gmock.h>

#include "sample_dialog.h"

namespace tq::widgets {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(ItemView, KeepsOnlyASelectionThatIsPossible) {
  test::SampleDialog dialog;
  ItemView& view = dialog.table;
  // There are three rows, so 7 is out of range; it goes, as do kNoItem and the second 2, and the
  // rest is put in order.
  view.SetSelection({2, 7, 0, kNoItem, 2});
  EXPECT_THAT(view.GetSelection(), ElementsAre(0, 2));
  view.SetSelectionMode(SelectionMode::Single);
  EXPECT_THAT(view.GetSelection(), ElementsAre(0));
  view.SetSelectionMode(SelectionMode::None);
  EXPECT_EQ(view.GetSelectedItem(), kNoItem);
}

TEST(ItemView, SelectionFollowsItsRows) {
  test::SampleDialog dialog;
  RowModel& rows = dialog.rows;
  dialog.table.SetSelection({0, 2});

  // Sales and \xC9tudes are selected. Sorting moves them from 0 and 2 to 2 and 1, the insertion at
  // 2 pushes Sales on to 3, and removing row 1 takes \xC9tudes away and brings Sales back to 2.
  rows.SortByColumn(0);
  EXPECT_EQ(rows.GetText(0, 0) + rows.GetText(1, 0) + rows.GetText(2, 0), "archive\xC9tudesSales");
  EXPECT_THAT(dialog.table.GetSelection(), ElementsAre(1, 2));
  rows.Insert(2, {{"New"}});
  EXPECT_THAT(dialog.table.GetSelection(), ElementsAre(1, 3));
  EXPECT_EQ(rows.GetText(2, 1), "");
  rows.Remove(1);
  EXPECT_THAT(dialog.table.GetSelection(), ElementsAre(2));
  // Row 2 exists again, but new contents drop the selection.
  rows.Assign({{{"a"}}, {{"b"}}, {{"c"}}});
  EXPECT_THAT(dialog.table.GetSelection(), IsEmpty());
}

TEST(ItemView, LetsGoOfAModelThatLeaves) {
  test::SampleDialog dialog;
  // A model serves one view at a time, so the table loses it.
  dialog.list.SetModel(&dialog.rows);
  EXPECT_EQ(dialog.table.GetModel(), nullptr);
  {
    // Dies at the end of the block, while the table still shows it.
    RowModel passing;
    dialog.table.SetModel(&passing);
    dialog.table.Select(passing.Append({{"a"}}));
  }
  EXPECT_EQ(dialog.table.GetItemCount(), 0);
  EXPECT_THAT(dialog.table.GetSelection(), IsEmpty());
}

}  // namespace
}  // namespace tq::widgets
