#include "dialect.h"

#include "corekit/string.h"

namespace tq::odbc {
namespace {

TQString Capitals(std::string_view name) {
  TQString capitals(name);
  capitals.MakeUpper();
  return capitals;
}

}  // namespace

// Its ODBC driver gathers a whole result at once. StepAPI=1 would spare that memory, but then it describes every
// computed column as text.
const Dialect kSqlite{
    .rdbms = "SQLite",
    .odbc_driver = "SQLite3",
    .default_items = "BigInt=1;FKSupport=1;NoWCHAR=1;",
    .has_server = false,
    .takes_braces = false,
    .select_now = "SELECT datetime('now', 'localtime')",
    .set_read_only = "PRAGMA query_only = ",
    .character_function = "CHAR",
    .backslash = Dialect::Backslash::Plain,
};

// Rows stay on the server until they are fetched.
const Dialect kPostgres{
    .rdbms = "PostgreSQL",
    .odbc_driver = "PostgreSQL ANSI",
    .default_items =
        "UseDeclareFetch=1;Fetch=10000;BoolsAsChar=0;CommLog=0;ConnSettings=SET client_encoding TO 'UTF8';",
    // Otherwise a backslash in a prompt's answer could end the literal that holds it.
    .start_session = "SET standard_conforming_strings = on",
    .select_now = "SELECT clock_timestamp()::timestamp",
    .set_read_only = "SET default_transaction_read_only = ",
    .character_function = "CHR",
    .backslash = Dialect::Backslash::EscapedAfterE,
};

const Dialect& FindDialect(std::string_view name) {
  static constexpr Dialect kOther;
  for (const Dialect* dialect : {&kSqlite, &kPostgres}) {
    if (Capitals(name).Find(Capitals(dialect->rdbms)) != TQString::kNotFound) return *dialect;
  }
  return kOther;
}

}  // namespace tq::odbc
