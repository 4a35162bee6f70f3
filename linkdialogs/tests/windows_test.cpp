/*
 * Runs the whole path through real Qt windows: a connection is defined with the shipped driver,
 * tested, chosen in the list, saved, and then loaded and tested once more by its id.
 */
#include "fixture.h"
#include "linkdialogs/connection_server.h"
#include "support/qt_user.h"

namespace tq::test {
namespace {

// Of the shipped driver's set-up dialog.
enum : widgets::ControlId { kNameField = 1001, kDatabaseField = 1003 };

using ConnectionWindows = ConnectionsOf<QtUser>;

TEST_F(ConnectionWindows, AConnectionIsDefinedWithTheShippedDriverTestedAndChosen) {
  Store(Repository, {0, "Warehouse", "PostgreSQL", "ODBC", "", "", 0});
  Store(Shared, {0, "Sales", "PostgreSQL", "ODBC", "", "", 0});
  Store(Personal, "Scratch");
  // SQLite takes an empty file for a database without tables, so the tests can connect to it.
  const std::string database = SandboxPath("notes.db");
  WriteFile(database, "");

  // The click on New returns only when the two dialogs scripted below, for the driver and its
  // set-up, have closed.
  user_.ExpectDialog([&](DialogDriver& dialog) {
    dialog.Click(kNew);
    EXPECT_THAT(dialog.GetRows(kList), testing::Contains("Notes|Personal|ODBC drivers|SQLite"));
    dialog.Click(kTest);
    dialog.Select(kList, {"Scratch"});
    dialog.PressKey(kList, widgets::Key::Delete);
    dialog.Select(kList, {"Notes"});
    dialog.ClickOk();
  });
  user_.ExpectDialog([](DialogDriver& dialog) {
    dialog.Select(kDrivers, {"ODBC drivers"});
    dialog.ClickOk();
  });
  user_.ExpectDialog([&](DialogDriver& dialog) {
    // A personal connection already has this name, so the first OK must leave the dialog open for
    // a second try.
    dialog.Type(kNameField, "Scratch");
    dialog.Type(kDatabaseField, database);
    dialog.ClickOk();
    dialog.Type(kNameField, "Notes");
    dialog.ClickOk();
  });
  ExpectTestOutcome();
  user_.ExpectQuestion(widgets::Answer::Yes);

  TQConnectionServer server(&client_);
  TQConnectionSelection selection(0, Personal);
  ASSERT_TRUE(server.SelectConnection(nullptr, &selection, nullptr, nullptr).IsSuccess());
  // "Scratch" had number 1 and is deleted, so "Notes" is record 2.
  EXPECT_EQ(Stored(), "R100:Warehouse= S1:Sales= P2:Notes=" + std::string(selection.GetConnect().View()));

  server.LoadConnections(nullptr);
  ExpectTestOutcome();
  EXPECT_TRUE(server.TestConnectionById(TQMakeConnectionId(2, Personal)).IsSuccess());
}

}  // namespace
}  // namespace tq::test
