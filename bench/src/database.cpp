/*
 * Fills two SQLite tables from columns held in memory and reads tables back as columns. The
 * constructor opens the database and creates the tables, so it needs a path without them. Both
 * Append methods go through Insert, which binds one row at a time to a single prepared statement.
 * A failing call on the way in is reported through Require with the SQL or the path.
 */
#include "database.h"

#include <sqlite3.h>

#include "measure.h"

namespace tq::bench {
namespace {

void Bind(sqlite3_stmt* statement, int number, int32_t cell) { sqlite3_bind_int(statement, number, cell); }
void Bind(sqlite3_stmt* statement, int number, double cell) { sqlite3_bind_double(statement, number, cell); }
void Bind(sqlite3_stmt* statement, int number, const Text& cell) {
  // The -1 makes SQLite read up to the terminating zero, so a cell must have one. SQLITE_STATIC
  // means that it makes no copy: the cell must stay put until the row has been stepped.
  sqlite3_bind_text(statement, number, cell.data(), -1, SQLITE_STATIC);
}

Cell ReadCell(sqlite3_stmt* statement, int column) {
  // Whatever is not text is read as a double, which holds each 32-bit integer exactly; a null
  // becomes 0.
  if (sqlite3_column_type(statement, column) != SQLITE_TEXT) return sqlite3_column_double(statement, column);
  return reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
}

}  // namespace

// SQLite refuses to close a database that still has statements, so those of Prepare must be
// destroyed first.
void Database::Closer::operator()(sqlite3* database) const { sqlite3_close(database); }
void Database::Closer::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

Database::Database(const std::string& path) {
  sqlite3* database = nullptr;
  const int status = sqlite3_open_v2(path.c_str(), &database,
                                     SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
  // SQLite usually hands out a handle even when opening fails, and it must be closed too, so it
  // gets its owner before the check.
  database_.reset(database);
  Require(status == SQLITE_OK, "opening " + path);
  Execute(
      "pragma temp_store = memory;"
      "create table sales (id integer, customer integer, region text, product text, qty integer, price real);"
      "create table customers (customer integer, credit real)");
}

void Database::Execute(const std::string& statements) {
  Require(sqlite3_exec(database_.get(), statements.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK, statements);
}

std::unique_ptr<sqlite3_stmt, Database::Closer> Database::Prepare(const std::string& statement) {
  sqlite3_stmt* prepared = nullptr;
  Require(sqlite3_prepare_v2(database_.get(), statement.c_str(), -1, &prepared, nullptr) == SQLITE_OK, statement);
  return std::unique_ptr<sqlite3_stmt, Closer>(prepared);
}

template <class... Cells>
void Database::Insert(const std::string& statement, const std::vector<Cells>&... columns) {
  // One transaction for all rows; otherwise SQLite would commit after every single insert.
  Execute("begin");
  const auto insert = Prepare(statement);
  // The shortest column sets the number of rows: columns of 5 and 3 cells give 3 rows.
  for (size_t row = 0, row_count = std::min({columns.size()...}); row < row_count; ++row) {
    // SQLite numbers its parameters from 1, hence the increment before each use.
    int number = 0;
    (Bind(insert.get(), ++number, columns[row]), ...);
    Require(sqlite3_step(insert.get()) == SQLITE_DONE, statement);
    // A statement that has been stepped takes no new bindings until it is reset.
    sqlite3_reset(insert.get());
  }
  Execute("commit");
}

void Database::Append(const Workload::Sales& sales) {
  Insert("insert into sales values (?, ?, ?, ?, ?, ?)", sales.id, sales.customer, sales.region, sales.product,
         sales.qty, sales.price);
}

void Database::Append(const Workload::Customers& customers) {
  Insert("insert into customers values (?, ?)", customers.customer, customers.credit);
}

Table Database::Read(const std::string& table) {
  const auto query = Prepare("select * from " + table + " order by rowid");
  // One column for each in the result, so an empty table still gives its columns, without cells.
  Table columns(sqlite3_column_count(query.get()));
  while (sqlite3_step(query.get()) == SQLITE_ROW) {
    for (int i = 0; i < std::ssize(columns); ++i) columns[i].push_back(ReadCell(query.get(), i));
  }
  return columns;
}

}  // namespace tq::bench
