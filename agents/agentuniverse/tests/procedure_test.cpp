/*
 * Checks the procedure manager: how long it borrows the user's connections, how it opens a link by
 * index, and how it names procedures. The fixture puts the user on the client before it requests
 * the manager over the bus, and releases the manager while the application still runs. The user
 * notes each loan as "+" and each return as "-", so that a string shows the order of calls. The
 * last test needs a PostgreSQL server; the others use a database file in the sandbox.
 */
#include <gtest/gtest.h>

#include "agentbus/bus.h"
#include "agentbus/procedure_manager.h"
#include "agentbus/universe_manager.h"
#include "os/environment.h"
#include "procstore/link.h"
#include "repodefs/rdbms_connect.h"
#include "sqlhub/cursor.h"
#include "sqlhub/manager.h"
#include "sqlprofile/connect_string.h"
#include "support/fake_user_context.h"
#include "support/postgres_cluster.h"
#include "support/sandbox.h"
#include "support/started_application.h"

namespace tq::test {
namespace {

struct User : FakeUserContext {
  TQSuccess ListProcedureConnections(TQRdbmsConnectList& list, uint32_t&, FetchPurpose) override {
    // The list gets the address of the member, so a test that changes the connection later changes
    // what the manager opens.
    list.Add(&connection);
    calls += "+";
    return TQSuccess::Ok();
  }
  TQSuccess ReleaseProcedureConnections(TQRdbmsConnectList&) override {
    calls += "-";
    return TQSuccess::Ok();
  }

  TQRdbmsConnect connection{1, "sales", "", "ODBC", TQString("DATABASE=" + SandboxPath("sales.db") + ";"), "", 0};
  std::string calls;
};

class Procedures : public testing::Test {
 protected:
  Procedures() {
    client_->SetWord2(&user_);
    TQBus_SendMessage(request_.SetCreate());
    manager_ = request_.GetObjectAs<TQProcedureManagerClient>();
  }
  ~Procedures() override { EXPECT_TRUE(TQBus_SendMessage(request_.SetRelease(manager_)).IsSuccess()); }

  StartedApplication application_{"agentsql", "@agentuniverse"};
  TQBusClient* client_ = application_.GetClient();
  User user_;
  TQProcedureManagerMessage request_{client_};
  TQProcedureManagerClient* manager_;
};

// The application serves two kinds of manager. A release sent as the other kind, with no object or
// with this manager, must fail and leave it alive for the destructor to release.
TEST_F(Procedures, AgentsDeleteOnlyTheirOwnManagersAndServeNothingElse) {
  TQUniverseManagerMessage other(client_);
  EXPECT_FALSE(TQBus_SendMessage(other.SetRelease(nullptr)).IsSuccess());
  EXPECT_FALSE(TQBus_SendMessage(other.SetRelease(manager_)).IsSuccess());
  EXPECT_FALSE(TQBus_SendMessage(request_.SetGetContext()).IsSuccess());
  EXPECT_EQ(request_.GetObject(), manager_);
}

TEST_F(Procedures, HoldsTheConnectionsForTheSessionOrForEachUse) {
  // Without refreshing, SetUp borrows and TearDown gives back, with nothing between the brackets:
  // "+()-". With it, the first Refresh borrows, the second gives back and borrows anew, and
  // Release gives back: "(+-+-)".
  for (const auto& [refreshes, calls] : {std::pair{false, "+()-"}, {true, "(+-+-)"}}) {
    user_.refreshes = refreshes;
    user_.calls.clear();
    manager_->SetUp(client_);
    user_.calls += "(";
    manager_->Refresh(client_);
    manager_->Refresh(client_);
    EXPECT_EQ(manager_->GetConnections()->GetCount(), 1);
    manager_->Release(client_);
    user_.calls += ")";
    manager_->TearDown(client_);
    EXPECT_EQ(user_.calls, calls);
    EXPECT_EQ(manager_->GetConnections()->GetCount(), 0);
  }
}

TEST_F(Procedures, HasNoLinkAfterAClosingOrAFailedOpen) {
  manager_->SetUp(client_);
  // Open returns the address of the manager's own link pointer, so the same variable shows null
  // after Close and the new link after another Open.
  TQProcedureLink* const* link = manager_->Open(0);
  ASSERT_NE(*link, nullptr);
  EXPECT_TRUE((*link)->GetProcedures().IsEmpty());
  manager_->Close();
  EXPECT_EQ(*link, nullptr);

  for (const int32_t index : {-1, 1}) {
    // A good link is opened before each bad index, so the null that follows proves that the old
    // link was dropped. Index 1 is one past the only connection.
    EXPECT_NE(*manager_->Open(0), nullptr);
    EXPECT_EQ(*manager_->Open(index), nullptr);
  }
  user_.connection.SetConnect("DATABASE=/no/such/folder/sales.db;");
  EXPECT_EQ(*manager_->Open(0), nullptr);
  user_.connection.SetNetworkLayer("Unknown");
  EXPECT_EQ(*manager_->Open(0), nullptr);
}

TEST_F(Procedures, GivesTheFullNameOfAnyProcedureInAList) {
  TQProcedureItem named;
  named.SetFullName("public.twice");
  TQProcedureItem empty;
  TQListLPTQFirst procedures;
  procedures.AddTail(&named);
  procedures.AddTail(&empty);
  for (const auto& [position, expected] :
       {std::pair{procedures.GetHeadPosition(), "public.twice"}, {procedures.GetTailPosition(), ""}}) {
    // The starting text shows that an item without a name overwrites the result instead of leaving
    // it alone.
    TQString name = "before";
    EXPECT_TRUE(manager_->GetItemText(position, name).IsSuccess()) << expected;
    EXPECT_EQ(name.View(), expected);
  }
  TQString name;
  EXPECT_FALSE(manager_->GetItemText(nullptr, name).IsSuccess());
}

TEST_F(Procedures, ListsThoseOfAServer) {
  // Without PostgreSQL the test is skipped, except where CI is set: there it goes on, and the
  // failed start counts as an error.
  if (!PostgresCluster::IsInstalled() && !os::GetEnvironmentVariable("CI")) GTEST_SKIP() << "PostgreSQL is missing";
  ASSERT_TRUE(PostgresCluster::Get().Start()) << PostgresCluster::Get().GetLog();
  TQConnectString login;
  login.SetValue("DATABASE", "postgres");
  login.SetValue("SERVER", "127.0.0.1");
  login.SetULong("PORT", PostgresCluster::Get().GetPort());
  login.SetValue("USER", PostgresCluster::kUser);
  login.SetValue("PASSWORD", PostgresCluster::kPassword);
  user_.connection.SetConnect(login.GetText());
  manager_->SetUp(client_);

  TQProcedureLink* const* link = manager_->Open(0);
  ASSERT_NE(*link, nullptr);
  TQSqlManager sql;
  TQSqlCursor* cursor = nullptr;
  ASSERT_TRUE(sql.GetCursor(cursor, &(*link)->GetConnection()).IsSuccess());
  cursor->Open();
  ASSERT_TRUE(
      cursor->ExecDirect("CREATE FUNCTION twice(n int) RETURNS int AS 'SELECT 2 * n' LANGUAGE sql").IsSuccess());
  sql.ReleaseCursor(cursor);

  // The function was created after the first Open, so the link is opened again to read a list that
  // includes it.
  ASSERT_NE(*manager_->Open(0), nullptr);
  const TQListLPTQFirst& procedures = (*link)->GetProcedures();
  std::vector<std::string> names;
  // GetNext moves the position on through its reference parameter; the item it returns isn't
  // needed here.
  for (TQPosition position = procedures.GetHeadPosition(); position; procedures.GetNext(position)) {
    TQString name;
    EXPECT_TRUE(manager_->GetItemText(position, name).IsSuccess());
    names.emplace_back(name.View());
  }
  EXPECT_EQ(std::ranges::count(names, "public.twice"), 1) << names.size();
}

}  // namespace
}  // namespace tq::test
