/*
 * Checks what the hub reports for diagnosis: its trace lines, and the notification icon with its
 * message. A RecordedTrace collects the text while a test works with connections, and SetLevel
 * writes the setting that IsDiagnosticMode compares with 7043. The setting is read anew at each
 * query, so a test can switch the mode on midway and keep its manager. Where only a later step
 * matters, the test remembers the length of the trace and looks at what has been added.
 */
#include "hub_fixture.h"
#include "sqlprofile/sections.h"
#include "sqlprofile/trace_settings.h"
#include "support/recorded_trace.h"
#include "support/scripted_user.h"

namespace tq::test {
namespace {

using testing::ContainsRegex;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// Has to equal the constant of this name in tracing.cpp, which is local to that file.
constexpr uint32_t kDiagnosticLevel = 7043;

class SqlDiagnostics : public HubFixture {
 protected:
  static TQRegisterySection GetSettings() { return TQSqlProfile_GetRootSection().CreateSubSection("Trace"); }
  static void SetLevel(uint32_t level) { ASSERT_TRUE(GetSettings().SetLongValue("Level", level).IsSuccess()); }
};

TEST_F(SqlDiagnostics, ReadsTheSettingsAndTracesTheLevelWithTheTime) {
  const RecordedTrace trace(TraceModule::Debug);
  uint32_t level = 0;
  TQString name;
  EXPECT_FALSE(TQSqlProfile_GetTraceLevel(level).IsSuccess());
  EXPECT_FALSE(TQSqlProfile_GetTraceFileName(name).IsSuccess());
  EXPECT_EQ(trace.Text(), "");

  SetLevel(12);
  GetSettings().SetStringValue("Filename", "sql.log");
  EXPECT_TRUE(TQSqlProfile_GetTraceLevel(level).IsSuccess());
  EXPECT_EQ(level, 12u);
  EXPECT_TRUE(TQSqlProfile_GetTraceFileName(name).IsSuccess());
  EXPECT_EQ(name.View(), "sql.log");
  EXPECT_THAT(trace.Text(), HasSubstr("05/03/2024 07:00:00 >>>Level:12\n"));
}

TEST_F(SqlDiagnostics, TracesALoginOnlyInTheDiagnosticModeAndNeverItsPassword) {
  const RecordedTrace trace(TraceModule::SqlHub);
  constexpr const char* kLogin = "UID=ann;Pwd=secret;PROXY_PASSWORD=secret";
  Connect(0, kLogin);
  EXPECT_THAT(trace.Text(), HasSubstr("SQL manager: GetNetworkLayer Recording"));
  EXPECT_THAT(trace.Text(), Not(HasSubstr("UID")));

  SetLevel(kDiagnosticLevel);
  manager_->ReleaseConnection(Connect(0, kLogin));
  // Pwd and PROXY_PASSWORD both lose their values, though they are written in different case,
  // while UID stays readable.
  EXPECT_THAT(trace.Text(), HasSubstr("SQL manager: GetConnection UID=ann;Pwd=***;PROXY_PASSWORD=***"));
  EXPECT_THAT(trace.Text(), Not(HasSubstr("secret")));
}

TEST_F(SqlDiagnostics, TracesConnectionsAndCursorsAtTheirModulesLevels) {
  const RecordedTrace trace(TraceModule::SqlHub);
  TQSqlConnection* connection = Connect();
  connection->Connect();
  // The recording driver does not write the value, so the traced text is the one set here.
  TQString catalogue = "sales";
  connection->GetOption2(SqlConnectionTextOption::Catalogue, catalogue);
  // The %s must come out unchanged: the statement is text and not a format.
  OpenCursor(connection)->ExecDirect("select '100%s'");
  EXPECT_THAT(trace.Text(), ContainsRegex("SQL connection 0X[0-9A-F]+,0X[0-9A-F]+ bUsed=1,SQLHUBConnect=1,"
                                          "RDBMSConnect=1  : ERROR: Connection is already connected\n"));
  EXPECT_THAT(trace.Text(), HasSubstr(": Option 1 is sales\n"));
  EXPECT_THAT(trace.Text(), ContainsRegex("SQL cursor 0X[0-9A-F]+,0X[0-9A-F]+ select '100%s'\n"));

  // The level has to be set first, since choosing the module copies its mask. Level 3 is the bit
  // of TraceLevel::Entries, so the call of Connect is traced, but its error is not.
  TQGetTraceManager()->SetLevel(TraceModule::Report, 1, 3, true);
  connection->SetOption1(SqlConnectionOption::TraceModule, static_cast<intptr_t>(TraceModule::Report));
  const size_t start = trace.Text().size();
  connection->Connect();
  EXPECT_THAT(trace.Text().substr(start), testing::AllOf(HasSubstr(": Connect\n"), Not(HasSubstr("ERROR"))));
}

TEST_F(SqlDiagnostics, ACleanupGoesThroughTheConnectionsAgainAfterEachDeletion) {
  const auto count = [](const std::string& text, std::string_view line) {
    size_t found = 0;
    for (size_t at = text.find(line); at != std::string::npos; at = text.find(line, at + 1)) ++found;
    return found;
  };
  const RecordedTrace trace(TraceModule::SqlHub);
  Connect(0, "kept");
  TQSqlConnection* released = Connect(0, "released");
  const size_t start = trace.Text().size();
  manager_->ReleaseConnection(released);
  // The kept one, the released one, and the kept one again.
  const std::string pass = trace.Text().substr(start);
  // The line break at the end of the searched text keeps it from matching the longer lines that
  // begin alike.
  EXPECT_EQ(count(pass, ": InCleanUp\n"), 3u);
  EXPECT_EQ(count(pass, ": InCleanUp : After MustBeDisconnected\n"), 3u);
  EXPECT_EQ(count(pass, ": InCleanUp : Before delete\n"), 1u);
}

TEST_F(SqlDiagnostics, EachManagerHasAnIconThatReportsThePool) {
  ScriptedUser user;
  // One below the diagnostic level, as only the exact number brings the icon.
  SetLevel(kDiagnosticLevel - 1);
  Connect();
  EXPECT_THAT(user.GetIconTips(), IsEmpty());

  SetLevel(kDiagnosticLevel);
  TQSqlConnection* pooled = Connect(5);
  // This connection is now disconnected for the hub but still connected in the driver, hence
  // Connect State 0 with Real State 1 in the report.
  pooled->Disconnect();
  manager_->ReleaseConnection(pooled);
  {
    // A second manager adds an icon of its own, which goes when the manager is destroyed. The
    // layer it asked for, Minimal, still appears in the first manager's report, with no
    // connections.
    TQSqlManager other;
    TQSqlNetworkLayer* layer = nullptr;
    other.GetNetworkLayer(layer, "Minimal");
    EXPECT_EQ(user.GetIconTips().size(), 2u);
  }
  GetLayer();
  EXPECT_THAT(user.GetIconTips(), ElementsAre("SQLHUB Manager"));

  user.ClickIcon("SQLHUB Manager");
  EXPECT_THAT(user.GetMessageTexts(), ElementsAre("SQLHUB Manager Version xxx\r\n"
                                                  "Recording\r\n"
                                                  "   Connect State = 1 (Real State = 1) Used State = 1\r\n"
                                                  "   Connect State = 0 (Real State = 1) Used State = 0\r\n"
                                                  "          :2 connections (1 in the pool)\r\n"
                                                  "Minimal\r\n"
                                                  "          :0 connections (0 in the pool)\r\n"));
  manager_.reset();
  EXPECT_THAT(user.GetIconTips(), IsEmpty());
}

}  // namespace
}  // namespace tq::test
