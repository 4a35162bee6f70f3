#pragma once

#include <gtest/gtest.h>

#include "providermsgs/sql_session.h"
#include "repodefs/rdbms_connect.h"
#include "support/sandbox.h"
#include "support/test_store.h"

namespace tq::test {

inline TQRdbmsConnect OdbcConnection(const std::string& connect_string) {
  return {1, "sample", "", "ODBC", connect_string.c_str(), "", 0};
}

// To a file in the test's own folder.
inline TQRdbmsConnect SqliteConnection() { return OdbcConnection("DATABASE=" + SandboxPath("sample.db")); }

// Runs a statement that gives no rows.
inline void Execute(TQSqlSession& session, const std::string& statement) {
  TestStore store;
  session.LoadFrame(statement.c_str(), *store, "none");
  EXPECT_EQ(session.GetErrorText().View(), "The statement gives no rows.") << statement;
}

// Selects the numbers from 1, as n.
inline std::string SelectNumbers(int count, const std::string& columns) {
  return "WITH RECURSIVE numbers(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM numbers WHERE n < " +
         std::to_string(count) + ") SELECT " + columns + " FROM numbers";
}

}  // namespace tq::test
