/*
 * Checks how the connection list works with the repository: when it is consulted, which entries it
 * shows, and how changes are sent and settled. The fake link records its calls in order, so the
 * tests can tell a connection that was opened and closed again from one that was only borrowed.
 * Fixture steps leave calls behind too, which TakeCalls clears before the part under test.
 * Failures are set by call name and stay until replaced.
 */
#include "fixture.h"

namespace tq::test {
namespace {

using enum ConnectionState;

class RepositoryConnections : public Connections {
 protected:
  // Deletes the first of two connections, modifies the second and adds a third.
  void MakeThreeChanges() {
    const uint32_t first = Store(Repository, "a");
    const uint32_t second = Store(Repository, "b");
    list_.Open();
    list_.Find(first)->SetState(Deleted);
    list_.Find(second)->SetConnect("x");
    list_.Find(second)->SetState(Modified);
    list_.GetEntries().AddTail(new TQConnectEntry({Define("c"), 0}, Repository, ConnectionAccess::Writable, New));
    // Drops the traces of storing and opening, so the tests see only the calls and notices of the
    // save itself.
    link_.TakeCalls();
    session_.repository_changes = 0;
  }

  TQConnectionList list_{&client_};
};

TEST_F(RepositoryConnections, TheApplicationAndTheSessionDecideTheSources) {
  for (const ConnectionKind kind : {Personal, Shared, Repository}) Store(kind, "a");
  const std::string files = "S1:a=old P1:a=old";
  const struct {
    int32_t application;
    SessionKind session;
    bool has_repository;
    std::string found;
  } cases[] = {{kBoth, SessionKind::Online, true, "R100:a=old " + files},
               {kRepositoryOnly, SessionKind::Online, true, "R100:a=old"},
               {kRepositoryOnly, SessionKind::Offline, true, ""},
               {kFilesOnly, SessionKind::Online, true, files},
               {6, SessionKind::Online, true, files},
               {kBoth, SessionKind::Offline, true, files},
               {kBoth, SessionKind::Online, false, files}};
  for (const auto& test : cases) {
    client_.SetApplicationId(test.application);
    session_.kind = test.session;
    session_.has_repository = test.has_repository;
    EXPECT_EQ(Stored(), test.found);
    // When the repository is not a source, the link must not be touched at all.
    EXPECT_EQ(link_.TakeCalls(), test.found.starts_with('R') ? "Connect Open List Release Close Disconnect" : "");
  }
}

TEST_F(RepositoryConnections, OtherUsersConnectionsTakeARight) {
  Store(Repository, "ann's");
  session_.id = 8;
  Store(Repository, "bob's");
  for (const auto& [application, code] : {std::pair{kRepositoryOnly, 96u}, {kBoth, 97u}}) {
    client_.SetApplicationId(application);
    // Only this one code is granted, so the test also shows that each application asks for its
    // own. Without it, users still see the connections they own.
    session_.rights = {{code, UserRight::Unrestricted}};
    EXPECT_EQ(Stored(), "R100:ann's=old R101:bob's=old");
    session_.rights = {{code, UserRight::Disabled}};
    EXPECT_EQ(Stored(), "R101:bob's=old");
  }
}

TEST_F(RepositoryConnections, ALinkThatIsGivenIsUsedAndLeftOpen) {
  TQConnectionList list(&client_, &link_);
  list.Open();
  // Only the low word fits into a connection id: record 5 with kind 4 gives 0x50004. The update
  // below still reaches 0x30005, so the list keeps the full number.
  link_.next_id = 0x30005;
  uint32_t id = 0;
  ASSERT_TRUE(list.Add(Define("a"), Repository, id).IsSuccess());
  EXPECT_EQ(id, 0x50004u);

  list.Find(id)->SetState(Modified);
  EXPECT_TRUE(list.Close(true).IsSuccess());
  // A link passed in is neither connected nor closed here; that stays with its owner. Add is sent
  // at once in a set of its own, the update on closing in another.
  EXPECT_EQ(link_.TakeCalls(), "List Release Begin Add End Begin Update End");
  EXPECT_EQ(link_.records.at(0x30005).GetOwner(), session_.id);
}

TEST_F(RepositoryConnections, OneThatCannotBeReachedIsReportedAndTheFilesStillLoad) {
  Store(Shared, "a");
  // The calls show that what was opened is closed again: after a failed Open only Disconnect is
  // due, after a failed List everything is.
  for (const auto& [failing, calls] : {std::pair{"Connect", "Connect"},
                                       {"Open", "Connect Open Disconnect"},
                                       {"List", "Connect Open List Release Close Disconnect"}}) {
    link_.failing = {failing};
    ASSERT_TRUE(list_.Open().IsSuccess());
    uint32_t id = 0;
    EXPECT_FALSE(list_.Add(Define("b"), Repository, id).IsSuccess());
    EXPECT_EQ(Summary(list_.GetEntries()), "S1:a=old");
    EXPECT_EQ(link_.TakeCalls(), calls);
  }
  client_.SetApplicationId(kRepositoryOnly);
  EXPECT_EQ(Stored(), "");
  // Counting the one in Stored, four opens have met a failing repository, but there are three
  // messages.
  EXPECT_EQ(user_.GetMessageTexts(), Strings(3, Text(16829)));
  EXPECT_EQ(user_.GetMessages().front().title, "");
}

TEST_F(RepositoryConnections, ChangesGoInOneSetAndTheSessionIsTold) {
  MakeThreeChanges();
  ASSERT_TRUE(list_.Close(true).IsSuccess());
  EXPECT_EQ(link_.TakeCalls(), "Begin Remove Update Add End Close Disconnect");
  // Told once for the whole set, not once for each change.
  EXPECT_EQ(session_.repository_changes, 1);
  EXPECT_EQ(Summary(list_.GetEntries()), "R101:b=x R102:c=old");

  list_.Open();
  const TQConnectEntry& entry = *list_.Find(TQMakeConnectionId(102, Repository));
  EXPECT_EQ(entry.GetRdbms() + "|" + entry.GetNetworkLayer() + "|" + entry.GetParameters(), "Sample|Recording|fast");
}

TEST_F(RepositoryConnections, WhatIsRefusedKeepsItsState) {
  MakeThreeChanges();
  for (const char* failing : {"Begin", "End"}) {
    // When End fails, the changes before it count for nothing either, so all three entries keep
    // their marks.
    link_.failing = {failing};
    EXPECT_FALSE(list_.Save().IsSuccess());
    EXPECT_EQ(Summary(list_.GetEntries()), "R100:a=old- R101:b=x* R0:c=old+");
  }
  link_.failing = {"Remove", "Add"};
  EXPECT_FALSE(list_.Save().IsSuccess());
  // The refused deletion and addition stay pending, while the update between them went through and
  // lost its "*".
  EXPECT_EQ(Summary(list_.GetEntries()), "R100:a=old- R101:b=x R0:c=old+");

  link_.failing = {};
  EXPECT_TRUE(list_.Save().IsSuccess());
  // "c" ends up as 104 because the refused attempts used up 102 and 103.
  EXPECT_EQ(Stored(), "R101:b=x R104:c=old");
}

}  // namespace
}  // namespace tq::test
