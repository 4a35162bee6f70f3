#pragma once

#include <memory>
#include <string>

#include "table.h"
#include "workload.h"

struct sqlite3;
struct sqlite3_stmt;

namespace tq::bench {

// SQLite's side: the two tables, without indexes, and empty at first.
class Database {
 public:
  explicit Database(const std::string& path = ":memory:");

  void Append(const Workload::Sales& sales);
  void Append(const Workload::Customers& customers);
  void Execute(const std::string& statements);
  // In the order of its rows.
  Table Read(const std::string& table);

 private:
  struct Closer {
    void operator()(sqlite3* database) const;
    void operator()(sqlite3_stmt* statement) const;
  };

  std::unique_ptr<sqlite3_stmt, Closer> Prepare(const std::string& statement);
  template <class... Cells>
  void Insert(const std::string& statement, const std::vector<Cells>&... columns);

  std::unique_ptr<sqlite3, Closer> database_;
};

}  // namespace tq::bench
