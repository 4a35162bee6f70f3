/*
 * Loads query results from live databases into a frame of a store and checks the rows, column
 * types, names and error texts that come out. The fixture holds one store and one session for each
 * test, and Load turns a query into printed rows, or into a single line with the session's error.
 * The value-parameterized suites connect in SetUp, so their bodies start with an open session, and
 * run once per named database. The plain fixture tests begin unconnected, to check a failing
 * connection and the filling in of prompts.
 */
#include "providermsgs/sql_session.h"

#include <gmock/gmock.h>

#include "os/environment.h"
#include "support/fake_locale.h"
#include "support/opened_variables.h"
#include "support/postgres_cluster.h"
#include "support/sample_database.h"
#include "support/scripted_user.h"
#include "support/started_application.h"
#include "utilkit/number_formatter.h"

namespace tq::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class SessionTest : public testing::Test {
 protected:
  // The members are built before this body runs, so the fake locale is in place when the formats
  // are set up. The destructor's body likewise runs before any member is destroyed.
  SessionTest() { TQInitFormats(); }
  ~SessionTest() override { TQTermFormats(); }

  // The frame's rows, or the reason why there are none.
  Lines Load(const std::string& sql, const TQLoadProgress& progress = nullptr) {
    // A failure comes back as one line holding the error text, so a comparison with expected rows
    // prints the reason when it fails.
    if (!session_.LoadFrame(sql.c_str(), *store_, "F", progress)) return {GetError()};
    return ReadRows(store_.Frame("F"));
  }

  std::vector<ColumnType> GetTypes() const {
    std::vector<ColumnType> types;
    for (const std::string& name : ReadColumnNames(store_.Frame("F"))) {
      // emplace_back returns a reference to the new element, which GetType then fills in place.
      store_.Column("F", name.c_str()).GetType(types.emplace_back());
    }
    return types;
  }

  std::string GetError() const { return std::string(session_.GetErrorText().View()); }

  FakeLocale locale_{{}};
  // The application must stay declared before the session, which takes its client: members are
  // built in this order and destroyed in reverse.
  StartedApplication application_{"agentsql"};
  TestStore store_;
  TQSqlSession session_{application_.GetClient()};
};

// SQLite is read a row at a time, and PostgreSQL in blocks.
class Loading : public SessionTest, public testing::WithParamInterface<std::string> {
 protected:
  void SetUp() override {
    const bool is_sqlite = GetParam() == "SQLite";
    if (!is_sqlite) {
      // Without an installation the test is skipped, except where the variable CI is set: there it
      // goes on to Start, so a missing server fails the run instead of passing unnoticed.
      if (!PostgresCluster::IsInstalled() && !os::GetEnvironmentVariable("CI")) GTEST_SKIP() << "PostgreSQL is missing";
      ASSERT_TRUE(PostgresCluster::Get().Start()) << PostgresCluster::Get().GetLog();
    }
    const TQRdbmsConnect connection =
        is_sqlite ? SqliteConnection() : OdbcConnection(PostgresCluster::Get().GetLogin());
    ASSERT_TRUE(session_.Connect(connection).IsSuccess()) << GetError();
  }
};

// The generator uses the parameter as the suffix, so tests are named like
// TakesABackslashAsItStands/SQLite.
INSTANTIATE_TEST_SUITE_P(, Loading, testing::Values("SQLite", "PostgreSQL"), [](auto& test) { return test.param; });

TEST_P(Loading, TakesABackslashAsItStands) {
  EXPECT_TRUE(session_.HasPlainBackslash());
  // In a dialect where a backslash escapes, the quote after it would not close the literal. Here
  // the text is the two characters a and backslash.
  EXPECT_THAT(Load(R"(SELECT 'a\' AS t)"), ElementsAre("a\\"));
}

TEST_P(Loading, MapsTypesAndGivesNullACode) {
  Execute(session_, "CREATE TEMP TABLE t (i INTEGER, d FLOAT8, s VARCHAR(9), day DATE, hour TIME, at TIMESTAMP)");
  // The dates include 1896-02-29, a leap day before 1900, and the last second of the year 9999.
  // The second row is null throughout, while the types still have to come out as declared.
  Execute(session_,
          "INSERT INTO t VALUES (-7, 0.125, 'caf\xE9', '1896-02-29', '13:05:09', '9999-12-31 23:59:58'), "
          "(NULL, NULL, NULL, NULL, NULL, NULL)");

  const Lines rows = Load("SELECT * FROM t");
  ASSERT_EQ(rows.size(), 2u) << rows[0];
  EXPECT_EQ(rows[0], "-7|0.125|caf\xE9|2/29/1896|01:05:09 PM|12/31/9999 11:59:58 PM");
  using enum ColumnType;
  EXPECT_THAT(GetTypes(), ElementsAre(Long, Double, String, Date, Time, DateTime));
  for (const std::string& name : ReadColumnNames(store_.Frame("F"))) {
    // Row 1 is the second row, as rows count from 0. A null has to arrive as a value coded as
    // empty, which is distinct from one that was never set.
    TQValue null;
    store_.Column("F", name.c_str()).GetValue(1, null);
    EXPECT_TRUE(null.IsCodedEmpty() && !null.IsUnset()) << name;
  }
}

TEST_P(Loading, WidensAColumnRatherThanChangeANumber) {
  Execute(session_, "CREATE TEMP TABLE t (wide BIGINT, huge BIGINT)");
  // 3000000000 is above 2147483647, the largest 32-bit integer, but a double holds it exactly.
  // 9007199254740993 is 2^53 + 1, which a double would round to 9007199254740992, so that column
  // must become text. The rows before the change, with their null, must read as they did.
  Execute(session_, "INSERT INTO t VALUES (1, 2), (NULL, NULL), (3000000000, 3000000000), (4, 9007199254740993)");
  EXPECT_EQ(Load("SELECT * FROM t"), Lines({"1|2", "#EMPTY|#EMPTY", "3000000000|3000000000", "4|9007199254740993"}));
  EXPECT_THAT(GetTypes(), ElementsAre(ColumnType::Double, ColumnType::String));
}

TEST_P(Loading, CutsNoText) {
  const std::string text(20'000, '\xE9');
  Execute(session_, "CREATE TEMP TABLE t (a TEXT, b TEXT)");
  // Short and long texts alternate within each column, so neither a length taken from the first
  // row nor a remainder of the longer text before it would go unnoticed.
  Execute(session_, "INSERT INTO t VALUES ('a', 'b'), ('" + text + "', '" + text + "!'), ('" + text + "?', 'd')");
  // Comparing inside EXPECT_TRUE keeps a mismatch from printing texts of 20,000 characters.
  EXPECT_TRUE(Load("SELECT * FROM t") == Lines({"a|b", text + "|" + text + "!", text + "?|d"}));
  // Only the second row is too long: 2 * 20,000 + 2 * 20,001 = 80,002 characters. The third has
  // 40,004 and would fit.
  EXPECT_THAT(Load("SELECT a || a || b || b AS wide FROM t"),
              ElementsAre("Column \"wide\" has a text of more than 65535 characters."));
}

TEST_P(Loading, StoresTheNearestCharactersOnlyWhenAskedAndSaysWhere) {
  const std::string letter = GetParam() == "SQLite" ? "char(321)" : "chr(321)";
  // Rows 500, 1000 and 1500 get the letter in city, and row 1200 gets it after 800 other
  // characters in long. That last CASE has no ELSE, so long is null in the other rows.
  const std::string query = SelectNumbers(1500, "n, CASE WHEN n % 500 = 0 THEN 'x' || " + letter +
                                                    " ELSE 'y' END AS city, CASE WHEN n = 1200 THEN '" +
                                                    std::string(800, 'a') + "' || " + letter + " END AS long");
  // Calls LoadFrame directly because Load would drop the error code. The message names the first
  // row that fails, counted from 1.
  const TQSuccess refused = session_.LoadFrame(query.c_str(), *store_, "F");
  EXPECT_EQ(refused.GetErrorCode(), kTQLackingCharacter);
  EXPECT_THAT(GetError(), HasSubstr("Row 500, column 2 (\"city\")"));

  // The setting has to come before the load that it should affect. The same query then succeeds,
  // with L in place of the letter.
  session_.SetNearestCharacters(true);
  const Lines rows = Load(query);
  ASSERT_EQ(rows.size(), 1500u) << rows[0];
  EXPECT_EQ(rows[499], "500|xL|#EMPTY");
  EXPECT_EQ(rows[1199], "1200|y|" + std::string(800, 'a') + "L");
  Lines changed;
  // The changes are summed per column over the whole load: city has three, the first in row 500.
  // Column n had none and is not listed.
  for (const TQChangedTexts& texts : session_.GetChangedTexts()) {
    changed.push_back(std::string(texts.column.View()) + " " + std::to_string(texts.count) + " from row " +
                      std::to_string(texts.first_row));
  }
  EXPECT_THAT(changed, ElementsAre("city 3 from row 500", "long 1 from row 1200"));
}

TEST_P(Loading, ReportsProgressAfterEachBlock) {
  std::vector<int32_t> reports;
  const Lines rows = Load(SelectNumbers(2500, "n, 'row ' || n"), [&](int32_t count) { reports.push_back(count); });
  ASSERT_EQ(rows.size(), 2500u);
  EXPECT_EQ(rows[1024], "1025|row 1025");
  // The counts are running totals: two full blocks of 1024 rows, then the remaining 452, which
  // bring the total to 2500.
  EXPECT_THAT(reports, ElementsAre(1024, 2048, 2500));
  // A query without rows still succeeds, since a failure would have given one line of error text.
  EXPECT_EQ(Load("SELECT 1 WHERE 0 = 1"), Lines());
}

TEST_P(Loading, ReplacesAFrameOnlyOnceEveryRowIsThere) {
  store_.AddFrame("F", {{"old"}}, {{1}});
  const std::string before = store_.Save();

  EXPECT_THAT(Load("SELECT * FROM nowhere"), ElementsAre(HasSubstr("nowhere")));
  const std::string beyond_code_page = GetParam() == "SQLite" ? "char(937)" : "chr(937)";
  // Only row 2000 fails, well after the first block of 1024 rows has been read. A single line
  // means the error, as success would give 2000 rows.
  EXPECT_EQ(Load(SelectNumbers(2000, "CASE WHEN n < 2000 THEN 'x' ELSE " + beyond_code_page + " END")).size(), 1u);
  EXPECT_EQ(store_.Save(), before);

  // The second n gets its column number as a suffix and becomes n_2. Index is no duplicate, yet it
  // cannot stand as it is either and becomes Index_3.
  EXPECT_EQ(Load("SELECT 2 AS n, 3 AS n, 4 AS \"Index\""), Lines({"2|3|4"}));
  ASSERT_TRUE(store_.Reload());
  EXPECT_EQ(ReadColumnNames(store_.Frame("F")), Lines({"n", "n_2", "Index_3"}));
}

// PostgreSQL keeps every digit of a decimal, where SQLite has a double.
class ExactLoading : public Loading {};

INSTANTIATE_TEST_SUITE_P(, ExactLoading, testing::Values("PostgreSQL"), [](auto& test) { return test.param; });

TEST_P(ExactLoading, RoundsNoDecimal) {
  Execute(session_, "CREATE TEMP TABLE t (kept NUMERIC(30,15), widened NUMERIC(20,2))");
  // 1234567890123.45 has 15 significant digits, which a double can give back. 123456789012345.67
  // has 17, so its column turns to text, and the 0.5 stored before must not become 0.50.
  Execute(session_, "INSERT INTO t VALUES (0.5, 0.5), (NULL, NULL), (1234567890123.45, 123456789012345.67)");
  EXPECT_EQ(Load("SELECT * FROM t"), Lines({"0.5|0.5", "#EMPTY|#EMPTY", "1234567890123.45|123456789012345.67"}));
  EXPECT_THAT(GetTypes(), ElementsAre(ColumnType::Double, ColumnType::String));
}

// SQLite keeps a date as the text that it was given.
class LooseLoading : public Loading {};

INSTANTIATE_TEST_SUITE_P(, LooseLoading, testing::Values("SQLite"), [](auto& test) { return test.param; });

TEST_P(LooseLoading, TakesAColumnOfDatesThatMeetsATimeOfDayForDateTimes) {
  Execute(session_, "CREATE TEMP TABLE t (day DATE)");
  // The time of day turns up only in the third row, after a plain date and a null. The column then
  // changes type, and the earlier date reads as midnight.
  Execute(session_, "INSERT INTO t VALUES ('2024-02-28'), (NULL), ('2024-02-29 13:05:09')");
  EXPECT_EQ(Load("SELECT * FROM t"), Lines({"2/28/2024 12:00:00 AM", "#EMPTY", "2/29/2024 01:05:09 PM"}));
  EXPECT_THAT(GetTypes(), ElementsAre(ColumnType::DateTime));
}

TEST_F(SessionTest, SaysWhyItCannotConnect) {
  TQRdbmsConnect connection = OdbcConnection("DRIVER=No Such Driver");
  EXPECT_FALSE(session_.Connect(connection).IsSuccess());
  EXPECT_THAT(GetError(), HasSubstr("No Such Driver"));
  // The failed attempt leaves the session unconnected, so a load reports that instead of repeating
  // the driver's error.
  EXPECT_EQ(Load("SELECT 1"), Lines({"There is no connection to a database."}));

  connection.SetNetworkLayer("Pigeon");
  EXPECT_FALSE(session_.Connect(connection).IsSuccess());
  EXPECT_THAT(GetError(), HasSubstr("Pigeon"));
}

TEST_F(SessionTest, WritesAnswersAsTheDatabaseWantsThem) {
  const OpenedVariables opened;
  ScriptedUser user;
  TQVariableServer variables;
  ASSERT_TRUE(session_.Connect(SqliteConnection()).IsSuccess());
  const TQString question = "SELECT @prompt('Since?','D',,mono,free)";
  TQString sql = question;

  // The dialog's script must be set before SubstitutePrompts opens it. Cancelling has to leave the
  // statement exactly as it was, so that it can be tried again below.
  user.ExpectDialog([](DialogDriver& dialog) { dialog.ClickCancel(); });
  EXPECT_EQ(session_.SubstitutePrompts(sql, variables).GetErrorCode(), kTQUnansweredPrompt);
  EXPECT_EQ(GetError(), "The question \"Since?\" was not answered.");
  EXPECT_EQ(sql, question);

  user.ExpectDialog([](DialogDriver& dialog) {
    // The two-digit year is taken as 1996, and the answer goes into the statement as a quoted date
    // with a time of midnight.
    dialog.Type(AnswerField(0), "1/31/96");
    dialog.ClickOk();
  });
  EXPECT_TRUE(session_.SubstitutePrompts(sql, variables).IsSuccess());
  EXPECT_EQ(sql.View(), "SELECT '1996-01-31 00:00:00'");
}

}  // namespace
}  // namespace tq::test
