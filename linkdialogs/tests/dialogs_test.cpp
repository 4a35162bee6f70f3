/*
 * Drives the connection list dialog and the driver dialog behind its New button through scripted
 * users, then checks the buttons, the messages and what ends up in the stores. Scripts, answers
 * and the driver's replies are queued first, because DoModal and the clicks run the expected
 * dialogs before they return. Tests that pass their own list inspect its entries afterwards, while
 * the others reread the stores with Stored. A nested dialog is expected from within the outer
 * script, just before the click that opens it.
 */
#include "fixture.h"
#include "linkdialogs/connection_list_dialog.h"
#include "linkdialogs/new_connection_dialog.h"
#include "support/settings.h"
#include "widgetkit/backend.h"

namespace tq::test {
namespace {

using widgets::Answer;
using widgets::DialogResult;
using widgets::Key;
using widgets::kOkButton;
using widgets::Right;

// The initials of New, Edit, Delete and Test: capitals when enabled, and none when hidden.
std::string Buttons(const DialogDriver& dialog) {
  std::string buttons;
  for (const auto& [id, initials] : {std::pair{kNew, "nN"}, {kEdit, "eE"}, {kDelete, "dD"}, {kTest, "tT"}}) {
    // The bool picks the character: "nN"[0] is n for a disabled button and "nN"[1] is N for an
    // enabled one. A hidden button adds nothing, so "T" alone means that the other three are gone.
    if (dialog.IsVisible(id)) buttons += initials[dialog.IsEnabled(id)];
  }
  return buttons;
}

// Gives the tests one call for each thing a user does in the list. The helpers set up the driver's
// reply or the expected answers before they touch the dialog, since the key or click uses them at
// once.
class ConnectionDialogs : public Connections {
 protected:
  // Runs the list dialog on its own stores. OK ends it, unless the script has.
  DialogResult Run(const ScriptedUser::Script& script) {
    // Queued before DoModal, which does not return until the script has closed the dialog.
    user_.ExpectDialog([&](DialogDriver& dialog) {
      script(dialog);
      if (dialog.IsOpen()) dialog.ClickOk();
    });
    return TQConnectionListDialog(nullptr, client_, &selection_, nullptr, nullptr).DoModal();
  }

  void Create(DialogDriver& dialog, ConnectionKind kind, const char* name) {
    Enter(kind, name);
    // New opens the choice of a driver inside the click, so the script for that second dialog must
    // be waiting by then.
    ExpectDriverChoice();
    dialog.Click(kNew);
  }

  void Edit(DialogDriver& dialog, const char* row, ConnectionKind kind, const char* name, const char* connect = "new") {
    // Stores only what the driver's set-up will answer; the double click starts the edit. If the
    // dialog refuses the edit, the reply stays unused.
    Enter(kind, name, connect);
    dialog.DoubleClick(kList, row);
  }

  void Delete(DialogDriver& dialog, const Strings& rows, std::initializer_list<Answer> answers) {
    // One expected question for each answer. An empty list of answers says that the deletion must
    // be refused or skipped without a question.
    for (const Answer answer : answers) user_.ExpectQuestion(answer);
    dialog.Select(kList, rows);
    dialog.PressKey(kList, Key::Delete);
  }

  // Starts without a name. After a confirmed run it holds the chosen connection.
  TQConnectionSelection selection_{0, Personal};
};

TEST_F(ConnectionDialogs, TheOfferedConnectionComesFirstAndOkHandsBackTheChosenOne) {
  Store(Repository, "c");
  Store(Shared, "b");
  Store(Personal, {0, "a", "SQLite", "ODBC", "C", "P", 0});
  Store(Personal, "b");
  selection_.SetName("b");
  const DialogResult result = Run([](DialogDriver& dialog) {
    // The personal "b" is offered and comes first, although a shared "b" exists too: name and kind
    // both count. The rest follow as repository, shared, personal.
    EXPECT_THAT(dialog.GetRows(kList), ElementsAre("b|Personal|Recording|Sample", "c|Repository|Recording|Sample",
                                                   "b|Shared|Recording|Sample", "a|Personal|ODBC drivers|SQLite"));
    const auto& list = dialog.Get<widgets::ItemView>(kList);
    EXPECT_THAT(list.GetSelection(), ElementsAre(0));
    // The image follows the kind: 1 for the personal row 0, 2 for the repository row 1 and 0 for
    // the shared row 2.
    for (const auto& [row, image] : {std::pair{0, 1}, {1, 2}, {2, 0}}) EXPECT_EQ(list.GetModel()->GetImage(row), image);
    // Sorting by name moves "a" to the top, so index 0 now means another connection than the one
    // selected at the start. OK must hand back "a", not the entry that was first before.
    dialog.ClickHeader(kList, 0);
    dialog.SelectItems(kList, {0});
    dialog.Click(widgets::kHelpButton);
  });
  EXPECT_EQ(result, DialogResult::Ok);
  EXPECT_EQ(std::tuple(selection_.GetName(), selection_.GetKind(), selection_.GetRdbms(), selection_.GetNetworkLayer(),
                       selection_.GetConnect(), selection_.GetParameters()),
            std::tuple("a", Personal, "SQLite", "ODBC", "C", "P"));
  EXPECT_THAT(user_.GetHelpIds(), ElementsAre(0x801u));
}

TEST_F(ConnectionDialogs, ButtonsFollowTheSelectionAndReadOnlyEntriesAreRefusedOnEveryRoute) {
  Run([](DialogDriver& dialog) { EXPECT_EQ(Buttons(dialog), "Nedt"); });
  Store(Shared, "locked");
  Store(Personal, "a");
  Store(Personal, "b");
  // While this container is open for writing, the dialog finds the shared entries read-only. It is
  // opened after the Store calls, which need to write the file themselves, and must live until the
  // dialog has closed.
  const TQContainerNodePtr writer = OpenContainer(PathOf(Shared), ContainerMode::ReadWrite);
  Run([&](DialogDriver& dialog) {
    EXPECT_EQ(Buttons(dialog), "Nedt");
    dialog.Select(kList, {"a"});
    EXPECT_EQ(Buttons(dialog), "NEDT");
    ExpectTestOutcome();
    dialog.Click(kTest);
    // Two rows turn off Edit, Delete and Test alike. The Delete key still takes several rows, as
    // DeleteAsksForEachRowUntilYesToAll shows.
    dialog.Select(kList, {"a", "b"});
    EXPECT_EQ(Buttons(dialog), "Nedt");

    Edit(dialog, "locked", Personal, "freed");
    // One read-only row is enough to refuse the whole selection: "a" is writable but stays, and no
    // question is asked. Together with the refused edit that makes the two messages below.
    Delete(dialog, {"locked", "a"}, {});
  });
  EXPECT_EQ(user_.GetMessageTexts(), Strings(2, Text(16826)));
  EXPECT_EQ(Stored(), "S1:locked=old P1:a=old P2:b=old");
}

TEST_F(ConnectionDialogs, AnEntryWithoutAccessIsTreatedAsReadOnly) {
  Store(Personal, "a");
  Store(Personal, "b");
  TQConnectionList list(&client_);
  list.Open();
  for (TQFirst* element : list.GetEntries()) {
    auto& entry = dynamic_cast<TQConnectEntry&>(*element);
    // Changed in the list before the dialog gets it. The cast is to a reference, so an element of
    // another type would throw.
    if (entry.GetLogName() == "b") entry.SetAccess(ConnectionAccess::None);
  }
  user_.ExpectDialog([&](DialogDriver& dialog) {
    dialog.Select(kList, {"a"});
    EXPECT_EQ(Buttons(dialog), "NEDT");
    dialog.Select(kList, {"b"});
    EXPECT_EQ(Buttons(dialog), "Nedt");
    Edit(dialog, "b", Personal, "changed");
    dialog.ClickOk();
  });
  // The dialog works on the entries of the caller's list, so the result is read from that list and
  // not from the stores.
  TQConnectionListDialog(nullptr, client_, nullptr, nullptr, &list.GetEntries()).DoModal();
  EXPECT_EQ(user_.GetMessageTexts(), Strings{Text(16826)});
  // There is no "!" after "b": IsReadOnly is false for an entry without access, yet the dialog
  // refused the edit with the same message as for a read-only one.
  EXPECT_EQ(Summary(list.GetEntries()), "P1:a=old P2:b=old");
}

TEST_F(ConnectionDialogs, WithoutTheRightOrAnyPlaceToStoreOnlyTestIsLeft) {
  Store(Shared, "a");
  Store(Personal, "b");
  const auto expect_only_test = [&](const std::string& buttons) {
    Run([&](DialogDriver& dialog) {
      Edit(dialog, "a", Shared, "changed");
      // Leaves "a" selected, which is why Test is on when the buttons are read next.
      Delete(dialog, {"a"}, {});
      EXPECT_EQ(Buttons(dialog), buttons);
    });
  };
  // Both rights are withheld in different ways to show which one counts. With the fixture's kBoth
  // the hidden 42 decides and the buttons vanish; with kFilesOnly the disabled 66 decides and they
  // stay, turned off.
  user_.SetRight(42, Right::Hidden);
  user_.SetRight(66, Right::Disabled);
  expect_only_test("T");
  client_.SetApplicationId(kFilesOnly);
  expect_only_test("nedT");

  user_.SetRight(66, Right::Granted);
  TQConnectionList writer(&client_);
  // The right is granted now, but this list has the files open and kFilesOnly has no repository,
  // so there is nowhere left to write. Stored still reads the entries and drops their read-only
  // marks.
  writer.Open();
  expect_only_test("nedT");
  EXPECT_EQ(Stored(), "S1:a=old P1:b=old");
}

TEST_F(ConnectionDialogs, OnlyAChoiceInTheListAsksForTheRightAndWithoutItTestStaysOn) {
  Store(Personal, "a");
  Store(Personal, "b");
  Right right = Right::Granted;
  int asked = 0;
  widgets::SetRightsSource([&](int32_t) {
    ++asked;
    return right;
  });
  Run([&](DialogDriver& dialog) {
    // Opening the dialog may ask as well, so the count starts here. Sorting and testing must leave
    // it at 0, and the one selection makes it 1.
    asked = 0;
    dialog.ClickHeader(kList, 0);
    ExpectTestOutcome();
    dialog.Click(kTest);
    EXPECT_EQ(asked, 0);
    dialog.Select(kList, {"b"});
    EXPECT_EQ(asked, 1);
  });

  right = Right::Disabled;
  Run([&](DialogDriver& dialog) {
    // Without the right Test is on even for no row or for two, where a user with the right would
    // see it turned off.
    for (const Strings& rows : {Strings{}, Strings{"a", "b"}, Strings{"a"}}) {
      dialog.Select(kList, rows);
      EXPECT_EQ(Buttons(dialog), "nedT") << rows.size();
    }
  });
  // The source refers to locals of this test, so it must be taken away before they go out of
  // scope.
  widgets::SetRightsSource(nullptr);
}

TEST_F(ConnectionDialogs, DeleteAsksForEachRowUntilYesToAll) {
  for (const char* name : {"a", "b", "c", "d", "e", "f"}) Store(Shared, name);
  Run([&](DialogDriver& dialog) {
    Delete(dialog, {"a"}, {Answer::No});
    // "a" goes, "b" stays, and the YesToAll at "d" also covers "e", which brings no question of
    // its own. That leaves "b", "c" and "f".
    Delete(dialog, {"a", "b", "d", "e"}, {Answer::Yes, Answer::No, Answer::YesToAll});
    EXPECT_EQ(dialog.GetRows(kList).size(), 3u);
  });
  EXPECT_EQ(Stored(), "S2:b=old S3:c=old S6:f=old");

  EXPECT_THAT(user_.GetMessageTexts(),
              ElementsAre(Text(16825, "a"), Text(16825, "a"), Text(16825, "b"), Text(16825, "d")));
  // A single row is not offered YesToAll, and No is the default. The second message belongs to a
  // selection of four rows and has the third answer.
  EXPECT_THAT(user_.GetMessages()[0].answers, ElementsAre(Answer::Yes, Answer::No));
  EXPECT_EQ(user_.GetMessages()[0].default_answer, Answer::No);
  EXPECT_THAT(user_.GetMessages()[1].answers, ElementsAre(Answer::Yes, Answer::YesToAll, Answer::No));
}

TEST_F(ConnectionDialogs, EntriesThatWereNeverWrittenLeaveNoGhosts) {
  TQConnectionList list(&client_);
  list.Open();
  user_.ExpectDialog([&](DialogDriver& dialog) {
    Create(dialog, Shared, "a");
    Create(dialog, Shared, "b");
    EXPECT_THAT(dialog.GetSelectedTexts(kList), ElementsAre("b"));
    // "a" has no stored record, so it leaves the list outright rather than staying behind marked
    // as deleted.
    Delete(dialog, {"a"}, {Answer::Yes});
    // Set after both Create calls, so it checks the edit alone: an entry that was never written is
    // still set up as a new one.
    OnSetUp([](const TQConnectionOptions& options) { EXPECT_EQ(options.purpose, TQConnectionOptions::Purpose::New); });
    Edit(dialog, "b", Personal, "c");
    EXPECT_THAT(dialog.GetRows(kList), ElementsAre("c|Personal|Recording|Other"));
    dialog.ClickOk();
  });
  TQConnectionListDialog(nullptr, client_, nullptr, nullptr, &list.GetEntries()).DoModal();
  // Id 0 and the "+" show that the dialog's OK wrote nothing. The move from shared to personal
  // left no second entry behind.
  EXPECT_EQ(Summary(list.GetEntries()), "P0:c=new+");
}

TEST_F(ConnectionDialogs, NamesAreCheckedAgainstTheRowsAsTheyAreNow) {
  for (const char* name : {"a", "b", "c"}) Store(Shared, name);
  Strings free_names;
  OnSetUp([&](const TQConnectionOptions& options) {
    std::string& names = free_names.emplace_back();
    // Each set-up adds one string, with "-" for a name that is taken. While "a" is edited its own
    // name is free, " b" counts as "b", and the deleted "c" is free: "-a-cd". After the rename "a"
    // is free and "d" is taken: "-a-c-".
    for (const char* name : {" ", "a", " b", "c", "d"}) names += options.is_name_free(name, Shared) ? name : "-";
  });
  Run([&](DialogDriver& dialog) {
    Delete(dialog, {"c"}, {Answer::Yes});
    Edit(dialog, "a", Shared, "d");
    Create(dialog, Shared, "a");
    // Drops the deletion and the rename made above, so the store and the selection are as before.
    dialog.ClickCancel();
  });
  EXPECT_THAT(free_names, ElementsAre("-a-cd", "-a-c-"));
  EXPECT_EQ(Stored(), "S1:a=old S2:b=old S3:c=old");
  EXPECT_TRUE(selection_.GetName().IsEmpty());
}

TEST_F(ConnectionDialogs, ConnectionsCanSwapNamesAndPlaces) {
  Store(Shared, "a");
  Store(Shared, "b");
  Store(Shared, "c");
  Store(Personal, "d");
  Run([&](DialogDriver& dialog) {
    // "a" cannot become "b" while a row still has that name, so the swap goes through "spare".
    Edit(dialog, "a", Shared, "spare", "A");
    Edit(dialog, "b", Shared, "a", "B");
    Edit(dialog, "spare", Shared, "b", "A");
    Edit(dialog, "c", Personal, "c", "C");
    Edit(dialog, "d", Shared, "c", "D");
  });
  // The connect strings show who went where. In this run each connection gets a new record: shared
  // 1 returns as 4, shared 2 as 5, personal 1 as shared 6, and shared 3 as personal 2.
  EXPECT_EQ(Stored(), "S5:a=B S4:b=A S6:c=D P2:c=C");
}

TEST_F(ConnectionDialogs, OkFailsWhenItCannotSaveAndAMovingConnectionIsNotLost) {
  Store(Shared, "a");
  // Only adding to the repository fails; reaching and listing it still work, so the failure comes
  // at OK.
  link_.failing = {"Add"};
  const DialogResult result = Run([&](DialogDriver& dialog) {
    Edit(dialog, "a", Shared, "b");
    Edit(dialog, "b", Repository, "b");
    Create(dialog, Shared, "a");
    Create(dialog, Personal, "c");
  });
  EXPECT_EQ(result, DialogResult::Failed);
  EXPECT_THAT(user_.GetMessageTexts(), ElementsAre(Text(16830)));
  // The move could not be completed, so the shared record stays under its old name, and the new
  // shared "a" is not stored beside it. The personal "c" does not depend on either and is saved.
  EXPECT_EQ(Stored(), "S1:a=old P1:c=new");
}

TEST_F(ConnectionDialogs, TheChoiceOfADriverStaysOpenUntilItsSetUpIsConfirmed) {
  session_.kind = SessionKind::Offline;
  OnSetUp([](const TQConnectionOptions& options) {
    // Personal is 1 and Shared is 2, so 3 allows both files but not the repository, which needs
    // the session to be online.
    EXPECT_EQ(options.allowed_kinds, 3);
    EXPECT_EQ(options.text.View(), Text(16828));
  });
  Run([&](DialogDriver& list) {
    user_.ExpectDialog([&](DialogDriver& dialog) {
      // Nothing is chosen yet, so this brings message 16827 and the dialog stays open.
      dialog.ClickOk();
      dialog.Select(kDrivers, {"ODBC drivers"});
      EXPECT_EQ(dialog.GetText(kRdbms), "SQLite or PostgreSQL");

      // The driver fails before its set-up starts: message 16822 names it and the focus returns to
      // the list. The failure is cleared before the next attempt, which the user then cancels
      // without any message.
      driver_.results["CreateNetworkLayer"] = TQSuccess::Failure();
      dialog.DoubleClick(kDrivers, RecordingDriver::kLayer);
      EXPECT_EQ(dialog.GetFocus(), kDrivers);
      driver_.results.clear();
      CancelSetUp();
      dialog.ClickOk();
      // Also takes back the cancelled set-up, so the last OK succeeds and closes the dialog.
      Enter(Shared, "a");
      dialog.ClickOk();
    });
    list.Click(kNew);
  });
  EXPECT_THAT(user_.GetMessageTexts(), ElementsAre(Text(16827), Text(16822, "Recording")));
  EXPECT_EQ(Stored(), "S1:a=new");
  EXPECT_EQ(selection_.GetNetworkLayer() + "|" + selection_.GetParameters(), "Recording|slow");
}

TEST_F(ConnectionDialogs, ActivatingTheDriverListWithNothingSelectedDoesNothing) {
  Run([&](DialogDriver& list) {
    user_.ExpectDialog([&](DialogDriver& dialog) {
      auto& drivers = dialog.Get<widgets::ItemView>(kDrivers);
      // Activates the control without naming a row. Unlike OK with nothing chosen, this shows no
      // message. The second round comes after a selection has been cleared, so a remembered driver
      // would show up.
      widgets::UserInput::Activate(drivers);
      dialog.Select(kDrivers, {"ODBC drivers"});
      dialog.Select(kDrivers, {});
      widgets::UserInput::Activate(drivers);
      EXPECT_TRUE(dialog.IsOpen());
      dialog.ClickCancel();
    });
    list.Click(kNew);
  });
  EXPECT_THAT(user_.GetMessageTexts(), IsEmpty());
  EXPECT_EQ(Stored(), "");
}

TEST_F(ConnectionDialogs, EveryChoiceOfADriverTurnsOkOnAgain) {
  Run([&](DialogDriver& list) {
    user_.ExpectDialog([&](DialogDriver& dialog) {
      for (const Strings& choice : {Strings{"ODBC drivers"}, Strings{}}) {
        // Turned off by hand so that the change of selection must turn it on. The empty choice
        // comes second, when there is a selection to clear.
        dialog.Get(kOkButton).SetEnabled(false);
        dialog.Select(kDrivers, choice);
        EXPECT_TRUE(dialog.IsEnabled(kOkButton)) << choice.size();
      }
      dialog.ClickCancel();
    });
    list.Click(kNew);
  });
}

TEST(NewConnectionDialog, WithoutDriversCancelIsTheOnlyWayOut) {
  // Must be in place before the dialog is built and until it has closed. The shared fixture is not
  // used because it brings a driver of its own.
  const ScopedDefaults no_drivers("");
  ScriptedUser user;
  user.ExpectDialog([](DialogDriver& dialog) {
    EXPECT_FALSE(dialog.IsEnabled(kOkButton));
    dialog.ClickCancel();
  });
  EXPECT_EQ(TQNewConnectionDialog(nullptr, nullptr, nullptr, kAllConnectionKinds, nullptr).DoModal(),
            DialogResult::Cancel);
}

}  // namespace
}  // namespace tq::test
