/*
 * Drives the list's dialog by scripts and checks what it shows, what it returns and what it
 * remembers. A script is registered first and runs while Display shows the dialog; the picked
 * values, or "failed", come back as lines. The provider is scripted as well, so a test can change
 * its rows or let a step fail in the middle of a dialog.
 */
#include "list_fixture.h"
#include "support/qt_user.h"

namespace tq::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ListDialog : public ScriptedListTest {
 protected:
  Lines Show(ScriptedUser::Script script, LovSelection selection = LovSelection::Multiple) {
    // A list the test has made itself is kept, so its options stay in force.
    if (!list_) NewList();
    user_.ExpectDialog(std::move(script));
    return Display(selection);
  }

  // Looks, and cancels.
  void Inspect(const ScriptedUser::Script& look) {
    const auto script = [&](DialogDriver& dialog) {
      look(dialog);
      dialog.ClickCancel();
    };
    // Cancelling gives the same answer as a failure.
    EXPECT_THAT(Show(script), ElementsAre("failed"));
  }

  ScriptedUser user_;
};

TEST_F(ListDialog, GroupsOnlyRowsThatFollowEachOther) {
  provider_.columns = {"City", "Country", "Region"};
  // The empty country and region still get a level each. The second Lille shares the leaf of the
  // first. France comes back after Italy as a new node, and Lyon gets a South of its own although
  // the row before it is in the South too.
  provider_.rows = {{"Nowhere", "", ""},          {"Paris", "France", "North"}, {"Lille", "France", "North"},
                    {"Lille", "France", "North"}, {"Nice", "France", "South"},  {"Pisa", "Italy", "South"},
                    {"Lyon", "France", "South"}};
  Inspect([](DialogDriver& dialog) {
    EXPECT_EQ(dialog.GetTitle(), "List of Values City");
    EXPECT_EQ(dialog.GetName(), "Display LOV Dlg");
    EXPECT_FALSE(dialog.IsVisible(kTable));
    EXPECT_THAT(dialog.GetRows(kTree),
                ElementsAre("", "  ", "    Nowhere", "France", "  North", "    Paris", "    Lille", "  South",
                            "    Nice", "Italy", "  South", "    Pisa", "France", "  South", "    Lyon"));
  });
}

TEST_F(ListDialog, ShowsOneColumnAsATable) {
  provider_.columns = {"City"};
  provider_.rows = {{"Paris"}, {"Rome"}};
  Inspect([](DialogDriver& dialog) {
    EXPECT_TRUE(dialog.IsChecked(kTableChoice));
    EXPECT_THAT(dialog.GetRows(kTable), ElementsAre("Paris", "Rome"));
    // With one column the tree has leaves alone, so nothing is indented.
    dialog.Click(kTreeChoice);
    EXPECT_THAT(dialog.GetRows(kTree), ElementsAre("Paris", "Rome"));
  });
}

TEST_F(ListDialog, KeepsThePickedRowsFromViewToViewAndRemembersTheLastView) {
  const Lines picked = Show([](DialogDriver& dialog) {
    dialog.Click(kPickedOnly);
    EXPECT_THAT(dialog.GetRows(kTree), IsEmpty());
    dialog.Click(kPickedOnly);
    // Rome is selected before Lyon, but the picks come back in the order of the rows. France
    // merely groups others and adds no row, as the table below shows.
    dialog.Select(kTree, {"Rome", "France", "Lyon"});
    dialog.Click(kPickedOnly);
    EXPECT_THAT(dialog.GetRows(kTree), ElementsAre("France", "  Lyon", "Italy", "  Rome"));
    dialog.Click(kTableChoice);
    EXPECT_THAT(dialog.GetRows(kTable), ElementsAre("Lyon|France", "Rome|Italy"));
    dialog.ClickOk();
  });
  EXPECT_THAT(picked, ElementsAre("Lyon", "Rome"));

  // A new list object opens with the table, the view the dialog was left in.
  NewList();
  Inspect([](DialogDriver& dialog) { EXPECT_TRUE(dialog.IsVisible(kTable)); });
}

TEST_F(ListDialog, RefreshingDropsThePicksAndMayChangeTheColumns) {
  const Lines picked = Show([&](DialogDriver& dialog) {
    dialog.Select(kTree, {"Rome"});
    dialog.Click(kTableChoice);
    // The provider now has one column instead of two, and Rome is no longer among its rows.
    provider_.columns = {"City"};
    provider_.rows = {{"Bari"}, {"Pisa"}, {"Como"}};
    dialog.Click(kRefresh);
    EXPECT_THAT(dialog.GetSelectedTexts(kTable), IsEmpty());

    // A failed refresh leaves the rows of the one before, which can still be picked, and shows no
    // message.
    provider_.failing_step = "run";
    dialog.Click(kRefresh);
    EXPECT_THAT(dialog.GetRows(kTable), ElementsAre("Bari", "Pisa", "Como"));
    dialog.Select(kTable, {"Pisa"});
    dialog.ClickOk();
  });
  EXPECT_THAT(picked, ElementsAre("Pisa"));
  EXPECT_THAT(user_.GetMessages(), IsEmpty());
}

TEST_F(ListDialog, IsRefreshedFirstOnlyWhenTheListSaysSoAndIsNotNew) {
  const auto runs = [this](bool refreshes) {
    provider_.log.clear();
    NewList({.refreshes = refreshes});
    // The log is cleared first, so the count covers this one display.
    Inspect([](DialogDriver&) {});
    return std::ranges::count(provider_.log, "run");
  };
  // The first display makes the list, which needs no refresh. The second finds it but does not ask
  // for one. The third does both and runs the provider once.
  EXPECT_EQ(runs(true), 0);
  EXPECT_EQ(runs(false), 0);
  EXPECT_EQ(runs(true), 1);

  provider_.failing_step = "run";
  // No dialog is expected here: when the first refresh fails, none is shown.
  EXPECT_THAT(Display(), ElementsAre("failed"));
}

TEST_F(ListDialog, PicksNothingWithoutASelectionMode) {
  const auto script = [](DialogDriver& dialog) {
    EXPECT_FALSE(dialog.IsEnabled(kPickedOnly));
    // Even OK is answered like a cancel when nothing can be picked.
    dialog.ClickOk();
  };
  EXPECT_THAT(Show(script, LovSelection::None), ElementsAre("failed"));
}

TEST_F(ListDialog, OffersRefreshAsTheUsersRightHasIt) {
  // The command is hidden and the right merely disabled, so the button tells which of the two was
  // asked: the command at first, the right for application 6.
  user_.SetRight(22, widgets::Right::Hidden);
  context_.rights[125] = UserRight::Disabled;
  Inspect([](DialogDriver& dialog) { EXPECT_FALSE(dialog.IsVisible(kRefresh)); });
  client_.SetApplicationId(6);
  Inspect([](DialogDriver& dialog) { EXPECT_TRUE(dialog.IsVisible(kRefresh) && !dialog.IsEnabled(kRefresh)); });
}

TEST_F(ListDialog, ChoosesLeafImagesByTheStoredQualification) {
  const auto expect_image = [this](const Options& options, int32_t image) {
    NewList(options);
    Inspect([image](DialogDriver& dialog) {
      const widgets::ItemModel& tree = *dialog.Get<widgets::TreeView>(kTree).GetModel();
      // Item 0 is the first group and item 1 the leaf below it, as parents are added before their
      // children.
      EXPECT_EQ(tree.GetImage(0), 1);
      EXPECT_EQ(tree.GetImage(1), image);
    });
  };
  expect_image({.class_name = "a", .qualification = 1}, 5);
  expect_image({.class_name = "b", .qualification = 2}, 6);
  expect_image({.class_name = "c", .qualification = 3}, 4);
  // The list "a" is already stored with qualification 1, which wins over the 2 given here: the
  // image is 4 + 1.
  expect_image({.class_name = "a", .qualification = 2}, 5);
}

using ListWindow = ScriptedListTest;

TEST_F(ListWindow, LetsTheUserPickAmongAHundredThousandRows) {
  provider_.rows.clear();
  for (int row = 0; row < 100'000; ++row) {
    // Four rows share a country, which makes 25,000 groups. City 5 lies in Country 1, and City
    // 99999 in Country 24999.
    provider_.rows.push_back({("City " + std::to_string(row)).c_str(), ("Country " + std::to_string(row / 4)).c_str()});
  }
  // Takes the place of the fixture's scripted user, which is why this test does without
  // ListDialog.
  QtUser user;
  user.ExpectDialog([](DialogDriver& dialog) {
    dialog.Click(kTableChoice);
    dialog.Select(kTable, {"City 5", "City 99999"});
    dialog.Click(kTreeChoice);
    EXPECT_THAT(dialog.GetSelectedTexts(kTree), ElementsAre("City 5", "City 99999"));
    dialog.ClickOk();
  });
  NewList();
  EXPECT_THAT(Display(), ElementsAre("City 5", "City 99999"));
}

}  // namespace
}  // namespace tq::test
