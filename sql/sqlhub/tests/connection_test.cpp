/*
 * Checks a hub connection by the calls that reach a recording driver. The tests script results
 * under the name of an entry point in driver_.results and compare the list that Calls returns,
 * which ends in " -> failed" when the operation fails. An empty list therefore means success
 * without asking the driver, and " -> failed" alone means that the hub refused by itself. Prepare
 * runs a step whose calls are not to turn up in the next comparison. The last two tests watch what
 * TestConnect shows to a user.
 */
#include "hub_fixture.h"
#include "sqlhub/connection_options.h"
#include "support/qt_user.h"

namespace tq::test {
namespace {

using SqlConnection = HubFixture;

constexpr widgets::ControlId kDetailsBox = 1001;
constexpr widgets::ControlId kPicture = 1007;
constexpr widgets::ControlId kVerdict = 1008;
constexpr widgets::ControlId kDetailsButton = 1033;
constexpr widgets::ControlId kAdvice = 1034;

// GetConnection only creates the handle and sets the login; the driver connects at the first
// Connect. Repeating Connect succeeds without a driver call.
TEST_F(SqlConnection, ConnectsTheDriverOnce) {
  TQSqlConnection* connection = nullptr;
  EXPECT_EQ(Calls(manager_->GetConnection(connection, "ann", GetLayer())), "CreateConnection SetLoginConnection(ann)");
  EXPECT_EQ(Calls(connection->Disconnect()), "");
  EXPECT_EQ(Calls(connection->Connect()), "Connect");
  EXPECT_EQ(Calls(connection->Connect()), "");

  // Even a failed Disconnect leaves the hub's connection disconnected, as the renewed Connect in
  // the driver shows.
  driver_.results["Disconnect"] = TQSuccess::Failure();
  EXPECT_EQ(Calls(connection->Disconnect()), "Disconnect -> failed");
  EXPECT_EQ(Calls(connection->Connect()), "Connect");
}

TEST_F(SqlConnection, IsConnectedAfterAWarningButNotAfterAFailure) {
  for (const TQSuccess result : {kSqlWarning, TQSuccess::Failure(), TQSuccess::Failure(3), kSqlNoData}) {
    driver_.results["Connect"] = result;
    TQSqlConnection* connection = GetConnection();
    EXPECT_EQ(connection->Connect().GetWord(), result.GetWord());
    // A cursor opens on a connected connection only, so Open tells which state the result of
    // Connect has left behind.
    EXPECT_EQ(GetCursor(connection)->Open().IsSuccess(), result.GetWord() == 0x20000);
  }
}

TEST_F(SqlConnection, FailsWithoutADriverHandle) {
  driver_.results["CreateConnection"] = TQSuccess::Failure();
  TQSqlConnection* connection = nullptr;
  EXPECT_EQ(Calls(manager_->GetConnection(connection, "ann", GetLayer())), "CreateConnection -> failed");
  // Connect tries again to create the missing handle instead of failing at once.
  EXPECT_EQ(Calls(connection->Connect()), "CreateConnection -> failed");
  EXPECT_EQ(Calls(connection->Disconnect()), " -> failed");
  EXPECT_EQ(Calls(connection->SetOption1(SqlConnectionOption::ReadOnly, 1)), " -> failed");
  // TraceModule is an option of the hub itself, so it needs no handle, unlike ReadOnly above.
  EXPECT_EQ(Calls(connection->SetOption1(SqlConnectionOption::TraceModule, 1)), "");
  EXPECT_EQ(Calls(manager_->ReleaseConnection(connection)), "");
}

TEST_F(SqlConnection, FailsOnlyInWhatTheDriverLacks) {
  TQSqlConnection* connection = GetConnection("ann", "Minimal");
  EXPECT_EQ(Calls(connection->Connect()), "Connect");
  TQString value = "x";
  EXPECT_EQ(Calls(connection->QuoteValue(value)), " -> failed");
  TQSqlCursor* cursor = OpenCursor(connection);
  EXPECT_EQ(Calls(cursor->ExecDirect("select 1")), " -> failed");
  // Without FreeCursor in the driver, reopening falls back to closing and opening.
  EXPECT_EQ(Calls(cursor->Open()), "CloseCursor OpenCursor");
}

TEST_F(SqlConnection, ConnectsAnewOnceItsLoginHasChanged) {
  TQSqlConnection* connection = Connect();
  TQString login = "ann";
  TQString parameters;
  // Both changes take the login from entered_login when they are called, so the loop can run each
  // with the same login and then with a longer one.
  const std::function<TQSuccess()> changes[] = {
      [&] { return connection->SetLogin(driver_.entered_login); },
      [&] { return connection->SetUp(nullptr, login, login, parameters, parameters, {}); },
  };
  for (const auto& change : changes) {
    // The second pass starts from the login that the first one has left, so it too begins without
    // a change.
    connection->GetLogin(login);
    driver_.entered_login = login;
    Prepare(change());
    EXPECT_EQ(Calls(connection->Connect()), "");

    driver_.entered_login += '2';
    Prepare(change());
    EXPECT_EQ(Calls(connection->Connect()), "Disconnect Connect");
    EXPECT_EQ(Calls(connection->Connect()), "");
  }
}

TEST_F(SqlConnection, ReadsTheOldLoginOnceBeforeSettingTheNewOne) {
  driver_.notes_login_reads = true;
  TQSqlConnection* connection = nullptr;
  EXPECT_EQ(Calls(manager_->GetConnection(connection, "ann", GetLayer())), "CreateConnection SetLoginConnection(ann)");
  // The old login has to be read before it is overwritten, or there would be nothing to compare
  // the new one with. At creation there is no old one to read.
  EXPECT_EQ(Calls(connection->SetLogin("bob")), "GetLoginConnection SetLoginConnection(bob)");
  Prepare(connection->Connect());
  EXPECT_EQ(Calls(connection->SetLogin("bob")), "GetLoginConnection SetLoginConnection(bob)");
  EXPECT_EQ(Calls(connection->Connect()), "");

  // A refused login changes nothing, so the connection stays in use.
  driver_.results["SetLoginConnection"] = TQSuccess::Failure();
  EXPECT_EQ(Calls(connection->SetLogin("eve")), "GetLoginConnection SetLoginConnection(eve) -> failed");
  EXPECT_EQ(Calls(connection->Connect()), "");
}

TEST_F(SqlConnection, LoadsADefinitionWithoutAskingTheDriverAndThenConnectsAnew) {
  driver_.notes_login_reads = true;
  TQSqlConnection* connection = GetConnection();
  EXPECT_EQ(Calls(connection->Load(nullptr)), "LoadConnection");
  EXPECT_EQ(Calls(connection->Connect()), "Connect");

  for (const char* login : {"ann", "bob"}) {
    // A load counts as a change whatever login it brings: no GetLoginConnection appears in the
    // list, and both passes connect anew.
    driver_.entered_login = login;
    EXPECT_EQ(Calls(connection->Load(nullptr)), "LoadConnection");
    EXPECT_EQ(Calls(connection->Connect()), "Disconnect Connect") << login;
  }
  driver_.results["LoadConnection"] = TQSuccess::Failure();
  EXPECT_EQ(Calls(connection->Load(nullptr)), "LoadConnection -> failed");
  EXPECT_EQ(Calls(connection->Connect()), "");
}

TEST_F(SqlConnection, PassesItsOperationsOnToTheDriver) {
  // Only needed as an argument; the recording driver never calls SetVariable.
  struct Variables final : TQSqlVariableSink {
    TQSuccess SetVariable(const TQString&, const TQString&) override { return TQSuccess::Ok(); }
  } variables;
  TQSqlConnection& connection = *Connect();
  TQString text;
  intptr_t number = 0;
  driver_.info[SqlInfo::DatePattern] = "yyyy-mm-dd";

  EXPECT_EQ(Calls(connection.FillVarServer(variables)), "FillVarServerConnection");
  EXPECT_EQ(Calls(connection.Transaction(SqlTransactionEnd::Commit)), "TransactionConnection(0)");
  EXPECT_EQ(Calls(connection.Save(nullptr)), "SaveConnection");
  EXPECT_EQ(Calls(connection.SetUp(nullptr, "a", text, "b", text, {})), "SetUpConnection(a,b)");
  EXPECT_EQ(Calls(connection.SetParam("a")), "SetParamConnection(a)");
  EXPECT_EQ(Calls(connection.GetParam(text)), "GetParamConnection");
  // The recorded numbers are the values of the enums: 3 is LoginTimeOut, and 7 is what it is set
  // to. Renumbering an enum makes these lines fail.
  EXPECT_EQ(Calls(connection.SetOption1(SqlConnectionOption::LoginTimeOut, 7)), "SetOption1Connection(3,7)");
  EXPECT_EQ(Calls(connection.GetOption1(SqlConnectionOption::ReadOnly, number)), "GetOption1Connection(2)");
  EXPECT_EQ(Calls(connection.SetOption2(SqlConnectionTextOption::Catalogue, "a")), "SetOption2Connection(1,a)");
  EXPECT_EQ(Calls(connection.GetOption2(SqlConnectionTextOption::Catalogue, text)), "GetOption2Connection(1)");
  EXPECT_EQ(Calls(connection.GetInfo(SqlInfo::DatePattern, text)), "GetInfoConnection(9)");
  EXPECT_EQ(text.View(), "yyyy-mm-dd");
}

TEST_F(SqlConnection, ATestShowsNothingUnlessItIsAskedTo) {
  ScriptedUser user;
  TQSqlConnection* connection = GetConnection();
  EXPECT_EQ(Calls(connection->TestConnect(nullptr, SqlTestReport::OnFailure)), "Connect Disconnect");
  driver_.results["Connect"] = kSqlWarning;
  // The caller gets the warning itself back, though OnFailure shows no dialog for it.
  EXPECT_TRUE(TQSqlIsWarning(connection->TestConnect(nullptr, SqlTestReport::OnFailure)));
  EXPECT_EQ(driver_.TakeCalls(), "Connect Disconnect");
  driver_.results["Connect"] = TQSuccess::Failure();
  EXPECT_EQ(Calls(connection->TestConnect(nullptr, SqlTestReport::Never)), "Connect -> failed");
  EXPECT_FALSE(user.IsBusy());
}

TEST_F(SqlConnection, ATestShowsItsOutcomeWithTheDriversMessages) {
  const struct {
    TQSuccess result;
    SqlTestReport report;
    const char* verdict;
    const char* picture;
  } cases[] = {
      {TQSuccess::Ok(), SqlTestReport::Always, "The connection works.", "sqlhub/22901.png"},
      {kSqlWarning, SqlTestReport::Always, "The connection works, but the database has sent a warning.",
       "sqlhub/22901.png"},
      {TQSuccess::Failure(), SqlTestReport::OnFailure, "The database could not be reached.", "sqlhub/22900.png"},
  };
  QtUser user;
  driver_.errors = {"one", "two"};
  for (const auto& test : cases) {
    driver_.results["Connect"] = test.result;
    // The callback is set before TestConnect raises the dialog, and its click on OK closes the
    // dialog again.
    user.ExpectDialog([&](DialogDriver& dialog) {
      EXPECT_FALSE(user.IsBusy());
      EXPECT_EQ(dialog.GetText(kVerdict), test.verdict);
      EXPECT_EQ(dialog.Get<widgets::Picture>(kPicture).GetImage().file, test.picture);
      EXPECT_EQ(dialog.IsVisible(kAdvice), !TQSqlIsDone(test.result));
      EXPECT_EQ(dialog.IsEnabled(kDetailsButton), !test.result);
      if (!test.result) {
        // The button toggles the details box, hence the second click before the box is expected to
        // be hidden. The box holds the driver's messages in their order, each ended by a line
        // break.
        dialog.Click(kDetailsButton);
        EXPECT_TRUE(dialog.IsVisible(kDetailsBox));
        EXPECT_EQ(dialog.GetText(kDetailsBox), "one\r\ntwo\r\n");
        dialog.Click(kDetailsButton);
      }
      EXPECT_FALSE(dialog.IsVisible(kDetailsBox));
      dialog.ClickOk();
    });
    EXPECT_EQ(GetConnection()->TestConnect(nullptr, test.report).GetWord(), test.result.GetWord());
  }
}

}  // namespace
}  // namespace tq::test
