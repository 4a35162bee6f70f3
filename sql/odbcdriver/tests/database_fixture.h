#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "corekit/string.h"
#include "sqlhub/connection.h"
#include "sqlhub/cursor.h"
#include "sqlhub/manager.h"
#include "support/started_base.h"

namespace tq::test {

// All that the last operation has left, a line for each: "state text".
std::string ErrorsOf(auto& source) {
  std::string errors;
  TQString state, text;
  for (int32_t number = 0; source.GetError(state, text, number).IsSuccess();)
    errors += (state + ' ' + text + '\n').View();
  return errors;
}

// Asserts that an operation of a connection or a cursor succeeds, and else shows why not.
#define ASSERT_DOES(source, call) ASSERT_TRUE((source)->call.IsSuccess()) << tq::test::ErrorsOf(*(source))

using Rows = std::vector<std::string>;

// The SQL manager with the shipped driver loaded. It takes back whatever a test has got from it.
class DriverTest : public testing::Test {
 protected:
  DriverTest();
  ~DriverTest() override;

  TQSqlConnection* NewConnection(const TQString& login);
  // It is open.
  TQSqlCursor* NewCursor(TQSqlConnection* connection);

  StartedBase base_;
  TQSqlManager manager_;
  TQSqlNetworkLayer* layer_ = nullptr;
};

enum class Database { SQLite, PostgreSQL };

// A connection to an empty database, and an open cursor on it.
class DatabaseTest : public DriverTest, public testing::WithParamInterface<Database> {
 protected:
  void SetUp() override;

  bool IsSqlite() const { return GetParam() == Database::SQLite; }
  TQString GetLogin() const;

  void Execute(const TQString& statement);
  // Each row's values joined by "|". A failure is a last row with the errors.
  Rows Select(const TQString& statement);
  static Rows ReadRows(TQSqlCursor& cursor, std::vector<uint16_t> columns = {});
  // A query of the numbers from 1, as the column n.
  static TQString Numbers(int64_t count);

  TQSqlConnection* connection_ = nullptr;
  TQSqlCursor* cursor_ = nullptr;
};

#define INSTANTIATE_FOR(suite, ...)                               \
  INSTANTIATE_TEST_SUITE_P(, suite, testing::Values(__VA_ARGS__), \
                           [](const auto& test) { return test.param == Database::SQLite ? "SQLite" : "PostgreSQL"; })
#define INSTANTIATE_FOR_BOTH(suite) INSTANTIATE_FOR(suite, Database::SQLite, Database::PostgreSQL)

}  // namespace tq::test
