/*
 * Checks how a connection server loads, adds, edits, tests and saves connection definitions kept
 * in a personal file, a shared file and a repository. The tests script the user's and the driver's
 * answers first, then make the call, and then compare the server's own list, Handles(), with what
 * the stores hold, Stored(). Both read as entries such as "S1:a=old": the kind's letter, the
 * record number, the name and the connect text. An id has the record number above the kind, so
 * 0x10002 is record 1 of the shared file.
 */
#include "corekit/language.h"
#include "fixture.h"
#include "linkdialogs/connection_list_dialog.h"
#include "linkdialogs/connection_server.h"
#include "support/recorded_boxes.h"

namespace tq::test {
namespace {

using testing::HasSubstr;

class ConnectionServer : public Connections {
 protected:
  std::string Handles() { return Summary(*server_.GetHandleList()); }
  bool Add() { return server_.AddConnection(0, 0, new_id_).IsSuccess(); }
  bool Edit(uint32_t id) { return server_.EditConnection(0, id, new_id_).IsSuccess(); }

  // The client's words are set by the time that this is made.
  TQConnectionServer server_{&client_};
  // Add() and Edit() leave the resulting id here. A cancelled add sets it to 0; an edit that is
  // cancelled or cannot be written sets it to the id that went in.
  uint32_t new_id_ = 0;
};

TEST_F(ConnectionServer, AnswersByIdEvenAfterClosing) {
  const uint32_t id = Store(Personal, {0, "a", "R", "N", "C", "P", 5});
  Store(Shared, "b");
  ASSERT_TRUE(server_.LoadConnections(nullptr).IsSuccess());
  // Compared again after a second load and a saving close, neither of which may replace the
  // handle.
  const TQConnectHandle* handle = server_.Find(id);
  server_.LoadConnections(nullptr);
  EXPECT_TRUE(server_.CloseConnections(true).IsSuccess());
  EXPECT_EQ(server_.Find(id), handle);
  EXPECT_EQ(server_.GetConnectionCount(), 2);
  EXPECT_THAT(*server_.GetIdList(), ElementsAre(0x10002u, 0x10001u));

  for (const auto& [getter, expected] : {std::pair{&TQDacClient::GetLogName, "a"},
                                         {&TQDacClient::GetRdbms, "R"},
                                         {&TQDacClient::GetNetworkLayer, "N"},
                                         {&TQDacClient::GetConnect, "C"},
                                         {&TQDacClient::GetParameters, "P"}}) {
    TQString text;
    EXPECT_TRUE((server_.*getter)(id, text).IsSuccess());
    // This is record 2 of the personal file, which does not exist. The failing call stands between
    // the good one and the comparison, so it must leave the text as it was.
    EXPECT_FALSE((server_.*getter)(0x20001, text).IsSuccess());
    EXPECT_EQ(text.View(), expected);
  }
  ConnectionKind kind{};
  uint32_t flags = 0;
  uint32_t record_id = 0;
  server_.GetKind(id, kind);
  server_.GetFlags(id, flags);
  server_.GetId(id, record_id);
  EXPECT_EQ(std::tuple(kind, flags, record_id), std::tuple(Personal, 5u, 1u));
}

TEST_F(ConnectionServer, AllowedKindsFollowTheApplicationTheSessionAndTheFiles) {
  // A sum of bits: 1 for personal, 2 for shared, 4 for the repository. With files only it is 1 + 2
  // = 3.
  EXPECT_EQ(server_.AllowedKinds(), 7);
  server_.SetApplicationId(kFilesOnly);
  EXPECT_EQ(server_.AllowedKinds(), 3);
  server_.SetApplicationId(kRepositoryOnly);
  EXPECT_EQ(server_.AllowedKinds(), 4);
  server_.SetApplicationId(kBoth);
  session_.kind = SessionKind::Offline;
  EXPECT_EQ(server_.AllowedKinds(), 3);

  Store(Shared, "a");
  // While another writer holds the shared file, the next load takes away bit 2. Being offline has
  // already taken away 4, so 7 comes down to 1.
  const TQContainerNodePtr writer = OpenContainer(PathOf(Shared), ContainerMode::ReadWrite);
  server_.LoadConnections(nullptr);
  EXPECT_EQ(server_.AllowedKinds(), 1);
}

TEST_F(ConnectionServer, AddChecksNamesAgainstItsOwnStoresAndSaves) {
  Store(Shared, "taken");
  TQConnectionServer(nullptr).GetConnectionCount();  // a later server, come and gone
  Enter(Personal, "taken");
  OnSetUp([](const TQConnectionOptions& options) {
    EXPECT_EQ(options.purpose, TQConnectionOptions::Purpose::New);
    EXPECT_EQ(options.allowed_kinds, 7);
    // Blanks around a name do not count, so " taken " clashes and two spaces are no name. Case
    // does count, and a name is taken only within its own kind.
    for (const char* name : {"", "  ", "taken", " taken "}) EXPECT_FALSE(options.is_name_free(name, Shared)) << name;
    EXPECT_TRUE(options.is_name_free("Taken", Shared) && options.is_name_free("taken", Personal));
  });
  ExpectDriverChoice();
  ASSERT_TRUE(Add());
  EXPECT_EQ(new_id_, 0x10001u);
  EXPECT_EQ(Handles(), "S1:taken=old P1:taken=new");
  EXPECT_EQ(Stored(), Handles());

  user_.ExpectDialog([](DialogDriver& dialog) { dialog.ClickCancel(); });
  EXPECT_FALSE(Add());
  EXPECT_EQ(new_id_, 0u);
}

TEST_F(ConnectionServer, WithoutTheRightToChangeConnectionsNothingIsAddedOrEdited) {
  const uint32_t id = Store(Shared, "a");
  // The right that is asked for depends on the application: code 42 with both kinds of store, 66
  // with files only.
  for (const auto& [application, code] : {std::pair{kBoth, 42}, {kFilesOnly, 66}}) {
    for (const widgets::Right right : {widgets::Right::Disabled, widgets::Right::Hidden}) {
      server_.SetApplicationId(application);
      user_.SetRight(code, right);
      Enter(Shared, "b");
      // Edit() runs only once Add() has failed, so a false result proves that both were refused.
      EXPECT_FALSE(Add() || Edit(id));
      // Given back so that the next application can only be refused through its own code.
      user_.SetRight(code, widgets::Right::Granted);
    }
  }
  EXPECT_EQ(driver_.TakeCalls(), "");
  EXPECT_EQ(Stored(), "S1:a=old");
}

TEST_F(ConnectionServer, AnEditKeepsTheIdUnlessTheRecordMoves) {
  uint32_t id = Store(Shared, "a");
  // Each row starts from the record that the row before left. A rename in a file takes a new
  // number, S1 to S2, and a number is not used again, so the return to the shared file gives S3.
  // The repository updates its record in place and keeps 100.
  const struct {
    ConnectionKind kind;
    const char* name;
    const char* stored;
  } edits[] = {{Shared, "a", "S1:a=new"},       {Shared, "b", "S2:b=new"},       {Personal, "b", "P1:b=new"},
               {Repository, "b", "R100:b=new"}, {Repository, "c", "R100:c=new"}, {Shared, "d", "S3:d=new"}};
  for (const auto& edit : edits) {
    Enter(edit.kind, edit.name);
    ASSERT_TRUE(Edit(id)) << edit.stored;
    EXPECT_EQ(Stored(), edit.stored);
    EXPECT_EQ(Handles(), edit.stored);
    // The assignment inside the matcher also hands the new id to the next pass.
    EXPECT_THAT(*server_.GetIdList(), ElementsAre(id = new_id_));
  }
  Enter(Personal, "e");
  CancelSetUp();
  // A cancelled edit counts as a success, unlike a cancelled add or a cancelled
  // EditConnectionFields.
  EXPECT_TRUE(Edit(id));
  EXPECT_EQ(new_id_, id);
  EXPECT_EQ(Stored(), "S3:d=new");
}

TEST_F(ConnectionServer, WhatCannotBeWrittenIsTakenBack) {
  const uint32_t id = Store(Personal, "a");
  server_.LoadConnections(nullptr);
  link_.failing = {"Add"};
  for (const auto& [kind, name] : {std::pair{Personal, "a"}, {Personal, "b"}, {Shared, "a"}, {Repository, "a"}}) {
    // Lives for one pass only, so it is gone before the close below saves. For the repository it
    // is the link's failing "Add" that refuses the record.
    const MislaidFile mislaid(kind == Personal ? Personal : Shared);
    Enter(kind, name);
    EXPECT_FALSE(Edit(id));
    EXPECT_EQ(new_id_, id);
    ExpectDriverChoice();
    EXPECT_FALSE(Add());
    EXPECT_EQ(Handles(), "P1:a=old");
  }
  // Four passes, each with a failed edit and a failed add, make eight messages.
  EXPECT_EQ(user_.GetMessageTexts(), Strings(8, Text(16830)));
  // A change wrongly left in the list would be written by this save.
  EXPECT_TRUE(server_.CloseConnections(true).IsSuccess());
  EXPECT_EQ(Stored(), "P1:a=old");
}

TEST_F(ConnectionServer, AMoveThatIsOnlyHalfWrittenListsBothRecords) {
  const uint32_t id = Store(Repository, "a");
  // A move adds the new record before it removes the old one. When the removal fails, both exist:
  // the edit fails, yet it reports the id of the new shared record.
  link_.failing = {"Remove"};
  Enter(Shared, "a");
  EXPECT_FALSE(Edit(id));
  EXPECT_EQ(new_id_, 0x10002u);
  EXPECT_EQ(Handles(), "S1:a=new R100:a=old");
  // Stored() begins with the repository and Handles() with the shared file, hence the different
  // order.
  EXPECT_EQ(Stored(), "R100:a=old S1:a=new");
}

TEST_F(ConnectionServer, RefusesEditsThatCannotBeMade) {
  const uint32_t remote = Store(Repository, "a");
  const uint32_t locked = Store(Shared, "b");
  const uint32_t orphan = Store(Personal, Define("c", "old", "Gone"));
  const TQContainerNodePtr writer = OpenContainer(PathOf(Shared), ContainerMode::ReadWrite);
  server_.LoadConnections(nullptr);
  session_.kind = SessionKind::Offline;

  // In turn: a repository record while offline, a file that is open for writing elsewhere, a
  // driver that cannot be found, and an id that is not listed. The last fails without a message,
  // so there are three texts.
  for (const uint32_t id : {remote, locked, orphan, 0x90001u}) EXPECT_FALSE(Edit(id));
  EXPECT_THAT(user_.GetMessageTexts(), ElementsAre(Text(16826), Text(16826), Text(16823, "c", "Gone")));
  EXPECT_EQ(user_.GetMessages().front().title, Text(16800));
  EXPECT_EQ(driver_.TakeCalls(), "");
}

TEST_F(ConnectionServer, EditsFieldsWithoutStoringThem) {
  Store(Shared, "a");
  Store(Shared, "b");
  server_.LoadConnections(nullptr);
  TQConnectionFields fields{Shared, "a", "Sample", RecordingDriver::kLayer, "old", "fast"};
  Enter(Personal, "c");
  OnSetUp([](const TQConnectionOptions& options) {
    EXPECT_EQ(options.purpose, TQConnectionOptions::Purpose::Existing);
    EXPECT_EQ(std::tuple(options.name, options.rdbms, options.kind), std::tuple("a", "Sample", Shared));
    // The name being edited counts as free for its own connection, while the server's IsNameFree
    // below still finds it taken.
    EXPECT_TRUE(options.is_name_free("a", Shared) && !options.is_name_free("b", Shared));
  });
  CancelSetUp();
  EXPECT_FALSE(server_.EditConnectionFields(nullptr, fields).IsSuccess());
  Enter(Personal, "c");
  ASSERT_TRUE(server_.EditConnectionFields(nullptr, fields).IsSuccess());

  EXPECT_THAT(driver_.TakeCalls(), HasSubstr("SetUpConnection(old,fast)"));
  // The struct is both input and output: the kind and name come back from the dialog, the rest
  // from the driver's set-up.
  EXPECT_EQ(std::tuple(fields.kind, fields.name, fields.rdbms, fields.connect, fields.parameters),
            std::tuple(Personal, "c", "Other", "new", "slow"));
  EXPECT_FALSE(server_.IsNameFree("a", Shared));
  EXPECT_EQ(Stored(), "S1:a=old S2:b=old");
}

TEST_F(ConnectionServer, TestsConnectAndChecksDoNot) {
  const uint32_t id = Store(Shared, "a");
  const uint32_t orphan = Store(Shared, Define("b", "old", "Gone"));
  server_.LoadConnections(nullptr);

  EXPECT_TRUE(server_.CheckConnectionById(id).IsSuccess());
  const std::string check = driver_.TakeCalls();
  // The spaces around the word keep it from matching inside longer call names. The layer must be
  // deleted even though nothing was connected.
  EXPECT_THAT(check, testing::AllOf(testing::Not(HasSubstr(" Connect ")), testing::EndsWith("DeleteNetworkLayer")));
  ExpectTestOutcome();
  EXPECT_TRUE(server_.TestConnectionById(id).IsSuccess());
  EXPECT_THAT(driver_.TakeCalls(), testing::ContainsRegex(R"(SetParamConnection\(fast\) Connect Disconnect .*Layer$)"));
  driver_.results["Connect"] = TQSuccess::Failure();
  ExpectTestOutcome();
  EXPECT_FALSE(server_.TestConnectionById(id).IsSuccess());

  // The first has a driver that is missing, the second is record 9, which does not exist.
  for (const uint32_t other : {orphan, 0x90002u}) {
    EXPECT_FALSE(server_.CheckConnectionById(other).IsSuccess() || server_.TestConnectionById(other).IsSuccess());
  }
  EXPECT_FALSE(server_.TestConnection(nullptr, {}).IsSuccess());
  // Of the five failing calls above, only those for the orphan lead to a message, and only to one.
  EXPECT_THAT(user_.GetMessageTexts(), ElementsAre(Text(16824, "b", "Gone")));
}

TEST_F(ConnectionServer, WithoutTheSqlManagerItOnlyLists) {
  const uint32_t id = Store(Shared, "a");
  const FakeAgent sql("STQ", [](TQBusMessage&) { return TQSuccess::Failure(); });
  {
    // Made in a block of its own so that the requests it releases when destroyed are counted
    // below.
    TQConnectionServer server(&client_);
    server.LoadConnections(nullptr);
    EXPECT_EQ(server.GetConnectionCount(), 1);
    EXPECT_FALSE(server.CheckConnectionById(id).IsSuccess() || server.TestConnectionById(id).IsSuccess() ||
                 server.EditConnection(0, id, new_id_).IsSuccess());
  }
  using enum BusCommand;
  EXPECT_THAT(sql.received, ElementsAre(Open, Open, Release, Release));  // the edit has a request of its own
  EXPECT_THAT(user_.GetMessages(), IsEmpty());
}

TEST_F(ConnectionServer, WithoutItsTextsItShowsNoDialog) {
  const uint32_t id = Store(Shared, "a");
  server_.LoadConnections(nullptr);
  const RecordedBoxes boxes;
  TQGetCurrLang()->SetSuffix("xx");

  TQConnectionFields fields{.network_layer = RecordingDriver::kLayer};
  EXPECT_FALSE(Add() || Edit(id) || server_.EditConnectionFields(nullptr, fields).IsSuccess() ||
               server_.TestConnectionById(id).IsSuccess());
  EXPECT_EQ(TQConnectionListDialog(nullptr, client_, nullptr, nullptr, nullptr).DoModal(),
            TQConnectionListDialog::kComponentMissing);
  // One box each for the add, the edit, the edit of fields, the test and the list dialog.
  EXPECT_THAT(boxes.Titles(), testing::Contains("Missing or Corrupted Resource").Times(5));
}

TEST_F(ConnectionServer, ChangesToLoadedConnectionsWaitForTheNextSave) {
  Store(Shared, "a");
  Store(Shared, "b");
  server_.LoadConnections(nullptr);
  user_.ExpectQuestion(widgets::Answer::Yes);
  user_.ExpectDialog([](DialogDriver& dialog) {
    dialog.Click(kDelete);
    dialog.ClickOk();
  });
  user_.ExpectDialog([](DialogDriver& dialog) {
    EXPECT_EQ(dialog.GetRows(kList).size(), 1u);
    dialog.ClickCancel();
  });
  EXPECT_TRUE(server_.SelectConnection(nullptr, nullptr, nullptr, nullptr).IsSuccess());
  EXPECT_FALSE(server_.SelectConnection(nullptr, nullptr, nullptr, nullptr).IsSuccess());
  // Loading again does not bring the deleted record back from the file; the list keeps the pending
  // change.
  server_.LoadConnections(nullptr);
  EXPECT_EQ(Handles(), "S2:b=old");
  EXPECT_EQ(Stored(), "S1:a=old S2:b=old");

  // Only this saving close carries the deletion into the file.
  EXPECT_TRUE(server_.CloseConnections(true).IsSuccess());
  EXPECT_EQ(Stored(), "S2:b=old");
}

}  // namespace
}  // namespace tq::test
