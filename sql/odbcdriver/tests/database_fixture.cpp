/*
 * Prepares the driver and the databases that the tests share, and turns results into text that is
 * easy to compare. DriverTest loads the configuration and the ODBC layer; DatabaseTest then
 * connects in SetUp, once the test's parameter has told it which database to use. Select runs a
 * statement on cursor_ and leaves the reading to ReadRows.
 */
#include "database_fixture.h"

#include <numeric>

#include "cfgregistry/configuration.h"
#include "os/environment.h"
#include "sqlprofile/connect_string.h"
#include "support/postgres_cluster.h"
#include "support/sandbox.h"

namespace tq::test {

DriverTest::DriverTest() {
  // A constructor cannot use the ASSERT macros, which return from the function, so a failure here
  // is recorded and the test goes on.
  EXPECT_TRUE(ConfigurationInitialisations(StartedBase::kApplication).IsSuccess());
  EXPECT_TRUE(manager_.GetNetworkLayer(layer_, "ODBC").IsSuccess());
}

DriverTest::~DriverTest() { ConfigurationRelease(); }

TQSqlConnection* DriverTest::NewConnection(const TQString& login) {
  TQSqlConnection* connection = nullptr;
  EXPECT_TRUE(manager_.GetConnection(connection, login, layer_).IsSuccess());
  return connection;
}

TQSqlCursor* DriverTest::NewCursor(TQSqlConnection* connection) {
  TQSqlCursor* cursor = nullptr;
  EXPECT_TRUE(manager_.GetCursor(cursor, connection).IsSuccess());
  EXPECT_TRUE(cursor->Open().IsSuccess()) << ErrorsOf(*cursor);
  return cursor;
}

void DatabaseTest::SetUp() {
  if (!IsSqlite()) {
    // Where CI is set, a missing PostgreSQL is not skipped and the start below has to succeed.
    if (!PostgresCluster::IsInstalled() && !os::GetEnvironmentVariable("CI")) GTEST_SKIP() << "PostgreSQL is missing";
    ASSERT_TRUE(PostgresCluster::Get().Start()) << PostgresCluster::Get().GetLog();
  }
  connection_ = NewConnection(GetLogin());
  ASSERT_DOES(connection_, Connect());
  cursor_ = NewCursor(connection_);
  // The tests share one cluster, so whatever an earlier one left in the schema is removed.
  if (!IsSqlite()) Execute("DROP SCHEMA public CASCADE; CREATE SCHEMA public");
}

TQString DatabaseTest::GetLogin() const {
  if (!IsSqlite()) return TQString(PostgresCluster::Get().GetLogin());
  TQConnectString login;
  login.SetValue("DATABASE", TQString(SandboxPath("test.db")));
  return login.GetText();
}

// A failed assertion ends only this function; the calling test is marked as failed but continues.
void DatabaseTest::Execute(const TQString& statement) { ASSERT_DOES(cursor_, ExecDirect(statement)) << statement; }

Rows DatabaseTest::Select(const TQString& statement) {
  return cursor_->ExecDirect(statement).IsSuccess() ? ReadRows(*cursor_) : Rows{ErrorsOf(*cursor_)};
}

Rows DatabaseTest::ReadRows(TQSqlCursor& cursor, std::vector<uint16_t> columns) {
  if (uint16_t count = 0; columns.empty() && cursor.NumResultCols(count).IsSuccess()) {
    columns.resize(count);
    std::iota(columns.begin(), columns.end(), 1);
  }
  Rows rows;
  TQSuccess result;
  // Each successful fetch adds one row, so the cursor must be set to fetch a single row at a time.
  for (uint32_t count = 0; (result = cursor.Fetch(count)).IsSuccess();) {
    std::string& row = rows.emplace_back();
    for (const uint16_t column : columns) {
      char text[256];
      TQSqlLength length = 0;
      const bool read = cursor.GetData(column, SqlBufferType::Text, text, sizeof text, length).IsSuccess();
      // A value that cannot be read leaves its errors in its place, and the row goes on with the
      // next column.
      row += (column == columns.front() ? "" : "|") + (!read ? ErrorsOf(cursor) : length == kSqlNull ? "NULL" : text);
    }
  }
  // The third state is the regular end of the rows; another result means that the fetch failed.
  if (!result.IsThirdState()) rows.push_back(ErrorsOf(cursor));
  return rows;
}

TQString DatabaseTest::Numbers(int64_t count) {
  // A count of 3 gives 1, 2 and 3. The first row does not depend on the count, so 0 gives the row
  // 1 too.
  return TQString("WITH RECURSIVE numbers(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM numbers WHERE n < " +
                  std::to_string(count) + ") SELECT n FROM numbers");
}

}  // namespace tq::test
