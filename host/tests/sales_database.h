/*
 * Builds the small SQLite file that the tests query, and runs further scripts against that same
 * sandbox file when a test needs its rows changed.
 */
#pragma once

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>

#include "support/sandbox.h"

namespace tq::test {

inline void ChangeSalesDatabase(const char* script) {
  sqlite3* database = nullptr;
  sqlite3_open(SandboxPath("sales.db").c_str(), &database);
  EXPECT_EQ(sqlite3_exec(database, script, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(database);
  sqlite3_close(database);
}

// Gives its connect string.
inline std::string MakeSalesDatabase() {
  // Two rows share a city, so a distinct list shows three.
  ChangeSalesDatabase(
      "CREATE TABLE sales(city TEXT, quantity INTEGER);"
      "INSERT INTO sales VALUES ('Zürich', 6), ('Bern', 4), ('Zürich', 9), ('Lyon', NULL);");
  return "DATABASE=" + SandboxPath("sales.db");
}

}  // namespace tq::test
