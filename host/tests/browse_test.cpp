// The browse window's arrangement, and what the store computes from it.

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "arrangement.h"
#include "browse_window.h"
#include "cfgregistry/configuration.h"
#include "paneshell/contents.h"
#include "support/frame_driver.h"
#include "support/scripted_user.h"
#include "support/test_store.h"

namespace tq::test {
namespace {

using host::Arrangement;
using host::TotalKind;
using testing::ElementsAre;

// Pins the text of the formula for each shape of arrangement. An empty one gives no formula at
// all, and columns or a total alone need no sorting. With both, the frame is sorted by the column
// first, so that equal values lie together when the totals are taken.
TEST(Arrangement, IsComputedByOneProjection) {
  const std::pair<Arrangement, const char*> cases[] = {
      {{"sales", {}, {}}, ""},
      {{"sales", {"city", "product"}, {}}, "PROJECTION(sales,sales/city,sales/product)"},
      {{"sales", {}, {{TotalKind::Sum, "quantity"}}}, R"(PROJECTION(sales,sales/Sum of quantity,"SUM"))"},
      {{"my sales", {"city"}, {{TotalKind::Count, "city"}, {TotalKind::Highest, "price"}}},
       "PROJECTION(SORT(my sales,'A',my sales/city),my sales/city,"
       R"(my sales/Count of city,"COUNT",my sales/Highest price,"MAX"))"},
  };
  for (const auto& [arrangement, formula] : cases) EXPECT_EQ(host::MakeFormula(arrangement).View(), formula);
  // A total's source is the column itself with empty brackets, whereas the projection above refers
  // to the total by a name such as "Sum of quantity".
  EXPECT_EQ(host::GetTotalSourceFormula("sales", {TotalKind::Average, "price"}).View(), "sales/price[]");
}

// Reads the result as "cell|cell", a line for each row.
std::vector<std::string> ReadResult(const widgets::ItemModel& result, int32_t columns) {
  std::vector<std::string> rows;
  for (widgets::Item row = 0; row < result.GetItemCount(); ++row) {
    std::string line;
    // The separator goes in front of each cell but the first, so a row of one column has none.
    for (int32_t column = 0; column < columns; ++column) line += (column ? "|" : "") + result.GetText(row, column);
    rows.push_back(line);
  }
  return rows;
}

class Browsing : public testing::Test {
 protected:
  Browsing() { EXPECT_TRUE(window_.Show()); }

  // The tree's items: 0 sales, 1 city, 2 quantity.
  static TestStore& AddSales(TestStore& store) {
    // The last row has no quantity. The totals below show that a sum passes over it while a count
    // of cities includes its row.
    store.AddFrame("sales", {{"city", ColumnType::String}, {"quantity"}},
                   {{"Lyon", 11}, {"Bern", 4}, {"Lyon", 3}, {"Bern", TQValue()}});
    // Handed back so that the frame can be added within the initializer of the window, which needs
    // it there from the start.
    return store;
  }

  void DragColumn(widgets::Item item, const C3PaneZoneWnd& target) {
    pointer_.PickUp(*window_.GetFrame().GetBrowserTree(), item);
    pointer_.Move(target, {400, 10});  // after the blocks that are there
    pointer_.Release();
  }

  // Blocks are counted in the order in which they were dropped. The cast to a reference throws if
  // the block holds something other than a choice, so a wrong index fails the test.
  C3PaneChoiceItem& GetTotal(int32_t index) const {
    return dynamic_cast<C3PaneChoiceItem&>(window_.GetTotalsWindow().GetZones().front()->GetBlock(index)->GetContent());
  }

  TestStore store_;
  ScriptedUser user_;
  // The members are built in this order: the store that the window shows comes before it, and the
  // driver, which takes the window's frame, after it.
  host::BrowseWindow window_{*AddSales(store_), "sales.tq"};
  FrameDriver pointer_{window_.GetFrame()};
};

TEST_F(Browsing, ShowsTheResultOfTheArrangementAsItChanges) {
  // The four rows hold two cities, and each appears once, in order.
  DragColumn(1, window_.GetColumnsWindow());
  EXPECT_THAT(ReadResult(window_.GetResult(), 1), ElementsAre("Bern", "Lyon"));

  // A dropped number starts as a sum and a dropped text as a count. Bern has 4 and a null, so 4
  // from 2 rows, and Lyon has 11 + 3 = 14 from 2.
  DragColumn(2, window_.GetTotalsWindow());
  DragColumn(1, window_.GetTotalsWindow());
  EXPECT_THAT(ReadResult(window_.GetResult(), 3), ElementsAre("Bern|4|2", "Lyon|14|2"));
  EXPECT_EQ(window_.GetFrame().GetStatusBar().GetText(),
            R"(2 rows, from PROJECTION(SORT(sales,'A',sales/city),sales/city,sales/Sum of quantity,"SUM",)"
            R"(sales/Count of city,"COUNT"))");

  GetTotal(0).Select(1);  // the average, whose name is longer and shown whole
  EXPECT_GT(GetTotal(0).GetRect().GetWidth(), GetTotal(0).Measure({}).GetWidth());
  GetTotal(0).Select(3);  // the lowest quantity
  EXPECT_THAT(ReadResult(window_.GetResult(), 3), ElementsAre("Bern|4|2", "Lyon|3|2"));

  C3PaneZoneWnd& columns = window_.GetColumnsWindow();
  // The click selects the block that Delete then removes. With no column left to group by, the
  // whole frame becomes one row: the lowest quantity, 3, and the count of all 4 cities.
  pointer_.Click(columns, columns.GetZones().front()->GetBlock(0)->GetRect().GetCentre());
  columns.OnCommand(C3PaneCommand::Delete);
  EXPECT_THAT(ReadResult(window_.GetResult(), 2), ElementsAre("3|4"));
}

TEST_F(Browsing, ClosingItWithTheKeyboardKeepsItsLayout) {
  // Letters count from 1 as control characters, so this is 23, which a keyboard sends for Ctrl+W.
  widgets::UserInput::PressKey(window_.GetTotalsWindow(), {.character = 'w' - 'a' + 1});
  EXPECT_FALSE(window_.GetFrame().IsOpen());
  TQString stored;
  // Only the presence of the stored layout is checked, not its value.
  EXPECT_TRUE(TQPrfUser_GetRootSection().GetSubSection("Browser").GetStringValue("MainWindow", stored).IsSuccess());
}

}  // namespace
}  // namespace tq::test
