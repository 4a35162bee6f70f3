#pragma once

#include <string_view>

namespace tq::odbc {

// What ODBC leaves open about a database.
struct Dialect {
  // The name in the layer's data file, which is also what the product calls itself.
  std::string_view rdbms{};
  const char* odbc_driver = "";
  // Connect string items that count unless the user gives their keys.
  const char* default_items = "";
  bool has_server = true;
  bool takes_braces = true;

  // Runs first in every session.
  const char* start_session = nullptr;
  const char* select_now = "SELECT {fn NOW()}";
  // Takes 0 or 1 behind it. ODBC's own attribute is only a hint, which these drivers do not take.
  const char* set_read_only = nullptr;

  // Gives the character of a code point, as in REPLACE(city, CHAR(321), 'L').
  const char* character_function = nullptr;

  enum class Backslash { Unknown, Plain, EscapedAfterE };
  Backslash backslash = Backslash::Unknown;

  // Its ODBC driver writes after the statement, on its last line, where a line comment would swallow that.
  bool writes_after_statement = false;
};

extern const Dialect kSqlite;
extern const Dialect kPostgres;

// Whether a "--" comment runs to the end of the statement, read by PostgreSQL's rules for quotes and comments.
bool EndsInLineComment(std::string_view statement);

// For the name of a product or of an ODBC driver. Any other database gets a dialect of ODBC's bare promises.
const Dialect& FindDialect(std::string_view name);

}  // namespace tq::odbc
