// All of the libraries together, under the shipped configuration. Every service is had from the bus.

#include <gmock/gmock.h>
#include <malloc.h>

#include <cstdio>
#include <filesystem>
#include <memory>

#include "agentbus/bus.h"
#include "agentbus/procedure_manager.h"
#include "agentbus/session_messages.h"
#include "agentbus/user_context.h"
#include "containerstore/container.h"
#include "corekit/list.h"
#include "cubestore/store.h"
#include "linkdialogs/connect_entry.h"
#include "linkdialogs/dac_client.h"
#include "promptvars/lov_message.h"
#include "promptvars/lov_variable.h"
#include "promptvars/prompt_definition.h"
#include "promptvars/variable_server.h"
#include "providermsgs/sql_session.h"
#include "resrequest/resource_message.h"
#include "run_host.h"
#include "sales_database.h"
#include "sqlhub/manager_client.h"
#include "support/child_process.h"
#include "support/containers.h"
#include "support/opened_variables.h"
#include "support/scripted_user.h"
#include "support/started_application.h"
#include "support/test_store.h"
#include "universeagent/save_request.h"
#include "utilkit/list.h"
#include "utilkit/number_formatter.h"

namespace tq::test {
namespace {

using testing::ElementsAre;

// Controls of the dialogs for a new connection, and of the list of values.
constexpr widgets::ControlId kDriverList = 1000;
constexpr widgets::ControlId kNameField = 1001;
constexpr widgets::ControlId kDatabaseField = 1003;
constexpr widgets::ControlId kValuesTable = 105;
constexpr widgets::ControlId kRefreshButton = 1019;

// Ties the prompt's variable to the object that SaveUniverse stores under the same id.
constexpr uint32_t kCityObject = 1;
// The raw string keeps the backslash in 'Place\City', whose halves must match the class and object
// names that SaveUniverse gives.
constexpr char kSql[] = R"(SELECT * FROM sales WHERE city = @prompt('Which city?', 'A', 'Place\City', mono, free))";

// Throws rather than records a failure, so that a helper stops at the first step that goes wrong,
// whatever its return type.
void Require(TQSuccess result, const char* step) {
  if (!result) throw std::runtime_error(std::string("failed: ") + step);
}

// One run of a host, with its user logged on.
class Host {
 public:
  Host() {
    TQInitFormats();
    TQSessionMessage request(GetClient());
    Require(TQBus_SendMessage(request.SetCreate()), "opening the session");
  }

  // Runs while application_ still exists, so the client can carry the release. A failure is only
  // recorded here, since an exception leaving a destructor would end the process.
  ~Host() {
    TQSessionMessage request(GetClient());
    EXPECT_TRUE(TQBus_SendMessage(request.SetRelease(GetClient()->GetWord2())).IsSuccess());
    TQTermFormats();
  }

  TQBusClient* GetClient() const { return application_.GetClient(); }

  // Both scripts are queued before the call that brings up the dialogs. The second may hold the
  // path by reference because it plays out before this method returns.
  void AddConnection(const std::string& database) {
    user_.ExpectDialog([](DialogDriver& drivers) { drivers.DoubleClick(kDriverList, "ODBC drivers"); });
    user_.ExpectDialog([&](DialogDriver& setup) {
      setup.Type(kNameField, "Shop");
      setup.Type(kDatabaseField, database);
      setup.ClickOk();
    });
    UseConnections([](TQDacClient& server) {
      uint32_t id = 0;
      Require(server.AddConnection(0, 0, id), "storing the connection");
    });
  }

  // Also checks that storing under a known name replaced the old entry: a second connection fails
  // the count. The result goes into a local because the server is released before UseConnections
  // returns.
  TQRdbmsConnect GetOnlyConnection() {
    TQRdbmsConnect connection;
    UseConnections([&](TQDacClient& server) {
      Require(server.LoadConnections(nullptr), "loading the connections");
      Require(TQSuccess::If(server.GetConnectionCount() == 1), "finding the connection");
      connection = *server.Find(server.GetIdList()->GetHead());
    });
    return connection;
  }

  void SaveUniverse() {
    const TQUniverseObject city{kCityObject, "Place", "City", "SELECT DISTINCT city FROM sales ORDER BY city"};
    TQSaveUniverseRequest request(GetClient(), {.name = "Sales", .connection = GetOnlyConnection(), .objects = {city}});
    Require(TQBus_SendMessage(request), "saving the universe");
  }

  // The script plays the user in the list of values.
  void QueryAndSave(const char* file, const ScriptedUser::Script& choose) {
    // One string goes through every stage: DefinePrompt reads its prompt, SubstitutePrompts puts
    // the answer in, and LoadFrame runs the result. Loading before the substitution would send the
    // prompt itself to the database.
    TQString sql = kSql;
    TQVariableServer variables;
    DefinePrompt(sql, variables);
    // The values button brings up the list, which is played by the script queued next; the OK here
    // then accepts the city chosen there.
    user_.ExpectDialog([](DialogDriver& questions) {
      questions.Click(kValuesButton);
      questions.ClickOk();
    });
    user_.ExpectDialog(choose);
    TQSqlSession database(GetClient());
    Require(database.Connect(GetOnlyConnection()), "connecting");
    Require(database.SubstitutePrompts(sql, variables), "prompting");

    TQResourceMessageForAgent request(GetClient(), "LDB");
    Require(TQBus_SendMessage(request.SetCreate(nullptr)), "creating the document");
    Require(TQBus_SendMessage(request.SetLock(nullptr)), "locking it");
    // The reference cast throws if the resource is of another type. ReadSales asks for the frame
    // by this same name.
    Require(database.LoadFrame(sql, dynamic_cast<TQLDB&>(*request.GetResource()), "sales"), "the query");
    Require(TQBus_SendMessage(request.SetSave(OpenContainer(SandboxPath(file), ContainerMode::Create), nullptr)),
            "saving");
    Require(TQBus_SendMessage(request.SetUnlock(nullptr)), "unlocking");
    Require(TQBus_SendMessage(request.SetRelease(nullptr)), "releasing");
  }

  // Gives a line for each row, its cells joined by a bar, as in "L'Aquila|3". The rows are read
  // out before the document is released.
  Lines ReadSales(const char* file) {
    TQResourceMessageForAgent request(GetClient(), "LDB");
    Require(TQBus_SendMessage(request.SetOpen(OpenContainer(SandboxPath(file), ContainerMode::ReadOnly))), "opening");
    const Lines rows = ReadRows(FrameOf(dynamic_cast<TQLDB&>(*request.GetResource()), "sales"));
    Require(TQBus_SendMessage(request.SetRelease(nullptr)), "releasing");
    return rows;
  }

 private:
  // The server is released straight after the callback, which must therefore not keep the
  // reference or anything that points into it.
  void UseConnections(const std::function<void(TQDacClient&)>& use) {
    TQDacMessage request(GetClient());
    Require(TQBus_SendMessage(request.SetCreate()), "getting the connection server");
    use(*request.GetObjectAs<TQDacClient>());
    Require(TQBus_SendMessage(request.SetRelease(request.GetObject())), "releasing the connection server");
  }

  static void DefinePrompt(TQString& sql, TQVariableServer& variables) {
    TQListLPVoid definitions;
    Require(variables.ReplacePrompts(sql, definitions), "reading the prompt");
    // The list holds bare pointers, so the definition is owned from here on. Taking just the head
    // is enough for kSql, which has a single prompt.
    const std::unique_ptr<TQPromptDefinition> prompt(static_cast<TQPromptDefinition*>(definitions.GetHead()));
    // {"Sales", 0, 0} is the identifier of the universe from SaveUniverse: its name, and the two
    // ids left at their default of 0.
    variables.Add(prompt->question, TQStdVariableWithLOV({"Sales", 0, 0}, prompt->class_name, kCityObject,
                                                         prompt->object_name, true, 0, VariableState::Counted, 0));
  }

  // Members are built in this order and destroyed in reverse, so the application starts before the
  // other two and outlasts them.
  StartedApplication application_{ConfiguredAgents()};
  OpenedVariables variables_;
  ScriptedUser user_;
};

TEST(WholeRoad, AllEightAgentsAnswer) {
  const Host host;  // "SESSION", which has had the managers from "UNV_MNG" and "SP_MNG"
  EXPECT_NE(host.GetClient()->GetWord2()->GetUniverseManager(), nullptr);
  EXPECT_NE(host.GetClient()->GetWord2()->GetProcedureManager(), nullptr);

  TQBusObjectMessage sql(host.GetClient(), "STQ");
  EXPECT_TRUE(TQBus_SendMessage(sql.SetOpen()).IsSuccess() && sql.GetObjectAs<TQSqlManagerClient>());

  TQDacMessage connections(host.GetClient());
  EXPECT_TRUE(TQBus_SendMessage(connections.SetCreate()).IsSuccess() && connections.GetObjectAs<TQDacClient>());
  EXPECT_TRUE(TQBus_SendMessage(connections.SetRelease(connections.GetObject())).IsSuccess());

  TQLovMessage list(host.GetClient());
  EXPECT_TRUE(TQBus_SendMessage(list.SetCreate()).IsSuccess() && list.GetLov());
  EXPECT_TRUE(TQBus_SendMessage(list.SetRelease(list.GetLov())).IsSuccess());

  TQResourceMessageForAgent store(host.GetClient(), "LDB");  // by way of "RESMGR"
  EXPECT_TRUE(TQBus_SendMessage(store.SetCreate(nullptr)).IsSuccess() && dynamic_cast<TQLDB*>(store.GetResource()));
  EXPECT_TRUE(TQBus_SendMessage(store.SetRelease(nullptr)).IsSuccess());
}

// Needs the sales table, and a sandbox without a connection. Its Host is gone on return, so a
// later Host finds only what was stored.
void WalkTheRoad() {
  Host host;
  host.AddConnection(SandboxPath("sales.db"));
  host.SaveUniverse();
  host.QueryAndSave("first.tq", [](DialogDriver& list) {
    // The city comes back in a single-byte encoding, with ü as FC. The escape ends there because
    // "r" is no hexadecimal digit.
    EXPECT_THAT(list.GetRows(kValuesTable), ElementsAre("Bern", "Lyon", "Z\xFCrich"));
    // Added while the list is open, so the city can be selected only after the refresh. Its
    // apostrophe also tests the quoting of an answer within the query.
    ChangeSalesDatabase("INSERT INTO sales VALUES ('L''Aquila', 3)");
    list.Click(kRefreshButton);
    list.Select(kValuesTable, {"L'Aquila"});
    list.ClickOk();
  });
}

TEST(WholeRoad, WhatOneProcessStoresTheNextFindsAgain) {
  MakeSalesDatabase();
  ChildProcess first([](const auto&) {
    EXPECT_NO_THROW(WalkTheRoad());
    // Failure messages still in the child's buffer could be lost when it ends.
    std::fflush(stdout);
    // A failed expectation is recorded in the child's memory alone, so the parent learns of it
    // through this result.
    return !testing::Test::HasFailure();
  });
  ASSERT_TRUE(first.Succeeds());

  // The list still has the city, so it must come from the list's own store.
  ChangeSalesDatabase("DELETE FROM sales WHERE city = 'L''Aquila'");
  Host host;
  EXPECT_EQ(host.GetOnlyConnection().GetLogName().View(), "Shop");
  EXPECT_THAT(host.ReadSales("first.tq"), ElementsAre("L'Aquila|3"));
  host.QueryAndSave("second.tq", [](DialogDriver& list) {
    // No refresh this time. The apostrophe (27 hexadecimal) sorts before "y" (79), which puts
    // L'Aquila ahead of Lyon.
    EXPECT_THAT(list.GetRows(kValuesTable), ElementsAre("Bern", "L'Aquila", "Lyon", "Z\xFCrich"));
    list.Select(kValuesTable, {"Z\xFCrich"});
    list.ClickOk();
  });
  EXPECT_THAT(host.ReadSales("second.tq"), ElementsAre("Z\xFCrich|6", "Z\xFCrich|9"));
}

TEST(WholeRoad, ConnectTakesThePasswordFromStandardInputAndShowsItNowhere) {
  const std::string connect = GetHostCommand({"connect", "Shop", "SERVER=localhost;USER=ann"});
  // The pipe takes the place of the /dev/null that RunInShell gives as standard input.
  const HostRun run = RunInShell("printf 'se;cret\\n' | " + connect);
  EXPECT_TRUE(run.succeeded) << run.errors;
  EXPECT_EQ(run.output + run.errors, "");  // a question only on a terminal
  Host host;
  // A semicolon separates the entries, so the one inside the password is stored with a backslash
  // before it.
  EXPECT_EQ(host.GetOnlyConnection().GetConnect().View(), "SERVER=localhost;USER=ann;PASSWORD=se\\;cret;");
}

TEST(WholeRoad, ConnectStoresNothingWhenStandardInputEndsBeforeThePassword) {
  const std::string connect = GetHostCommand({"connect", "Shop", "SERVER=localhost;USER=ann"});
  ASSERT_TRUE(RunInShell("printf 'first\\n' | " + connect).succeeded);
  // Both write no byte at all, unlike the empty line further down, which is one newline and counts
  // as an answer.
  for (const char* input : {"printf ''", "true"}) {
    ExpectRefusal(RunInShell(std::string(input) + " | " + connect), "standard input ended before the password");
  }
  ExpectRefusal(RunInShell(connect), "nothing is stored");  // the shell gives it /dev/null
  {
    // The block ends this Host before the next command changes the connection. The first password
    // must have outlived the three refusals.
    Host host;
    EXPECT_EQ(host.GetOnlyConnection().GetConnect().View(), "SERVER=localhost;USER=ann;PASSWORD=first;");
  }
  // An empty line is the answer "no password".
  EXPECT_TRUE(RunInShell("printf '\\n' | " + connect).succeeded);
  Host host;
  EXPECT_EQ(host.GetOnlyConnection().GetConnect().View(), "SERVER=localhost;USER=ann");
}

// The allocator keeps a few freed blocks of each small size at hand, and counts them as in use. Filling that cache
// first makes its share the same every time.
size_t CountBytesInUse() {
  constexpr size_t kLargestCached = 1032, kSizeStep = 16, kBlocksOfEachSize = 16;
  // Sizes run 8, 24, 40 and so on; 64 steps of 16 end exactly on 1032. The sixteen blocks of a
  // size live together and are freed together.
  for (size_t size = kSizeStep / 2; size <= kLargestCached; size += kSizeStep) {
    const std::vector blocks(kBlocksOfEachSize, std::vector<char>(size));
  }
  return mallinfo2().uordblks;
}

TEST(WholeRoad, AHundredStartsAndStopsLeaveNothingBehind) {
  MakeSalesDatabase();
  WalkTheRoad();
  // Needs no scripted dialog, since the connection and document are already stored. In each pass
  // the database session is closed before its Host, being declared after it.
  const auto run = [](int times) {
    for (; times > 0; --times) {
      Host host;
      TQSqlSession database(host.GetClient());
      Require(database.Connect(host.GetOnlyConnection()), "connecting");
      host.ReadSales("first.tq");
    }
  };
  // The descriptor that the iterator itself opens is in both counts, so it cancels out.
  const auto count_descriptors = [] { return std::distance(std::filesystem::directory_iterator("/proc/self/fd"), {}); };

  run(10);  // until the caches of the libraries beneath have filled
  const auto descriptors = count_descriptors();
  const size_t bytes = CountBytesInUse();
  run(100);
  EXPECT_EQ(count_descriptors(), descriptors);
  // The sanitizers' leak check is the exact one.
  EXPECT_LT(CountBytesInUse(), bytes + 16 * 1024);
}

}  // namespace
}  // namespace tq::test
