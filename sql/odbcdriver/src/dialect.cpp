#include "dialect.h"

#include "corekit/string.h"

namespace tq::odbc {
namespace {

constexpr size_t kNone = std::string_view::npos;
constexpr std::string_view kLineComment = "--";
constexpr std::string_view kCommentOpener = "/*";
constexpr std::string_view kCommentCloser = "*/";
constexpr char kDollar = '$';

TQString Capitals(std::string_view name) {
  TQString capitals(name);
  capitals.MakeUpper();
  return capitals;
}

constexpr unsigned char kFirstNonAscii = 0x80;

// The bytes of UTF-8 beyond ASCII all belong to letters.
bool IsLetter(char c) {
  return c == '_' || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
         static_cast<unsigned char>(c) >= kFirstNonAscii;
}
bool IsWordCharacter(char c) { return IsLetter(c) || c == kDollar || (c >= '0' && c <= '9'); }

// Each of these answers the position after what opens at `at`, or kNone when the statement ends inside it.

// A doubled quote stands for itself; in E'...' so does one after a backslash.
size_t SkipQuoted(std::string_view statement, size_t at, bool has_escapes) {
  const char quote = statement[at];
  for (size_t i = at + 1; i < statement.size(); ++i) {
    if (has_escapes && statement[i] == '\\') {
      ++i;
    } else if (statement[i] == quote) {
      if (i + 1 == statement.size() || statement[i + 1] != quote) return i + 1;
      ++i;
    }
  }
  return kNone;
}

// Comments nest.
size_t SkipComment(std::string_view statement, size_t at) {
  size_t depth = 0;
  while (at < statement.size()) {
    const std::string_view rest = statement.substr(at);
    if (rest.starts_with(kCommentOpener)) {
      ++depth;
      at += kCommentOpener.size();
    } else if (rest.starts_with(kCommentCloser)) {
      at += kCommentCloser.size();
      if (--depth == 0) return at;
    } else {
      ++at;
    }
  }
  return kNone;
}

// The $$ or $tag$ that starts at `at`, or nothing. A digit does not start a tag, for $1 is a parameter.
std::string_view ReadDollarTag(std::string_view statement, size_t at) {
  if (statement[at] != kDollar) return "";
  size_t end = at + 1;
  if (end < statement.size() && IsLetter(statement[end])) {
    while (end < statement.size() && IsWordCharacter(statement[end]) && statement[end] != kDollar) ++end;
  }
  return end < statement.size() && statement[end] == kDollar ? statement.substr(at, end + 1 - at) : "";
}

size_t SkipDollarQuoted(std::string_view statement, size_t at, std::string_view tag) {
  const size_t closer = statement.find(tag, at + tag.size());
  return closer == kNone ? kNone : closer + tag.size();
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
    // With UseDeclareFetch, it puts the statement into a cursor's declaration.
    .writes_after_statement = true,
};

bool EndsInLineComment(std::string_view statement) {
  for (size_t at = 0; at < statement.size();) {
    const std::string_view rest = statement.substr(at);
    const bool starts_word = at == 0 || !IsWordCharacter(statement[at - 1]);
    if (rest.starts_with(kLineComment)) {
      at = statement.find_first_of("\r\n", at);
      if (at == kNone) return true;
    } else if (rest.starts_with(kCommentOpener)) {
      at = SkipComment(statement, at);
    } else if (rest.front() == '\'' || rest.front() == '"') {
      const bool after_e = at > 0 && (statement[at - 1] == 'E' || statement[at - 1] == 'e') &&
                           (at == 1 || !IsWordCharacter(statement[at - 2]));
      at = SkipQuoted(statement, at, rest.front() == '\'' && after_e);
    } else if (const std::string_view tag = starts_word ? ReadDollarTag(statement, at) : ""; !tag.empty()) {
      at = SkipDollarQuoted(statement, at, tag);
    } else {
      ++at;
    }
  }
  return false;
}

const Dialect& FindDialect(std::string_view name) {
  static constexpr Dialect kOther;
  for (const Dialect* dialect : {&kSqlite, &kPostgres}) {
    if (Capitals(name).Find(Capitals(dialect->rdbms)) != TQString::kNotFound) return *dialect;
  }
  return kOther;
}

}  // namespace tq::odbc
