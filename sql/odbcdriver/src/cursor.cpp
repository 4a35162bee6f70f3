/*
 * Runs statements through ODBC and brings their results into the caller's buffers. A Statement
 * holds what lasts from Open to Close, and GetOpen throws when there is none. Prepare, Execute and
 * the catalogue queries first drop the old result, then go through RunBreakable, which lets Break
 * cancel them from another thread. Fetch binds the columns when a result needs it, reads a block
 * of rows and converts it column by column, while GetData reads single values of the row that
 * SetPosition chose. Both note changed texts in the same ChangedTexts, and both have conversion
 * errors explained with their place before they reach the caller.
 */
#include "cursor.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <span>
#include <string>
#include <utility>

#include "connection.h"
#include "dialect.h"

namespace tq::odbc {
namespace {

// SQL_WLONGVARCHAR is -10 and SQL_DOUBLE is 8, so one range covers the codes between them, 0 for
// SQL_UNKNOWN_TYPE included. SQL_GUID, at -11, falls outside and becomes Unknown.
SqlDataType ToDataType(SQLSMALLINT type) {
  const bool is_known = (type >= SQL_WLONGVARCHAR && type <= SQL_DOUBLE) || type == SQL_VARCHAR ||
                        (type >= SQL_TYPE_DATE && type <= SQL_TYPE_TIMESTAMP);
  return is_known ? static_cast<SqlDataType>(type) : SqlDataType::Unknown;
}

// For an enumeration that counts from 1.
template <size_t kCount>
SQLUSMALLINT Translate(auto enumerator, const SQLUSMALLINT (&odbc_names)[kCount]) {
  // An enumerator of 0 wraps to SIZE_MAX here, so the one comparison below refuses values on both
  // sides of the list.
  const size_t index = static_cast<size_t>(enumerator) - 1;
  Require(index < kCount, kBadArgument);
  return odbc_names[index];
}

// A failure to tell it must not hide the failure that it would explain.
TQString GetLabel(Cursor& cursor, uint16_t column) {
  try {
    return cursor.GetAttribute(column, SqlColumnText::Label);
  } catch (const Error&) {
    return {};
  }
}

// Names the character, and shows how a query would put the nearest that the code page has in its place.
void AdviseReplace(Cursor& cursor, uint16_t column, LackingCharacter& error) {
  if (error.character < 0) return;
  // The character is not negative here, so it takes at most eight hexadecimal digits, and sizeof
  // counts the closing NUL.
  char code_point[sizeof "U+7FFFFFFF"];
  std::snprintf(code_point, sizeof code_point, "U+%04X", static_cast<unsigned>(error.character));
  TQString advice;
  if (const char* function = cursor.GetDialect().character_function) {
    TQString nearest(GetNearest(error.character));
    // An apostrophe would end the SQL literal, so it is doubled: a nearest text of ' is written as
    // ''''.
    nearest.Replace("'", "''");
    const TQString call = "REPLACE(" + GetLabel(cursor, column) + ", " + function + "(" +
                          TQString(std::to_string(error.character)) + "), '" + nearest + "')";
    advice = kTexts.Format(Text::ReplaceAdvice, code_point, call);
  } else {
    advice = kTexts.Format(Text::CodePointOnly, code_point);
  }
  error.diagnostics.front().text += ' ' + advice;
}

// Says where the value that could not be converted was: in which column, by number and by name, and in which row of the
// result, counted from 0, when it is known.
void NamePlace(Cursor& cursor, uint16_t column, std::optional<size_t> row, Error& error) {
  TQString& text = error.diagnostics.front().text;
  const TQString label = GetLabel(cursor, column);
  if (row) {
    // The row counts from 0 here but from 1 in the message, so row 0 is shown as 1.
    text = kTexts.Format(Text::InCell, static_cast<uint32_t>(*row + 1), uint32_t{column}, label, text);
  } else {
    text = kTexts.Format(Text::InColumn, uint32_t{column}, label, text);
  }
}

// Within a handler of an Error: explains it, and throws it on.
[[noreturn]] void RethrowExplained(Cursor& cursor, uint16_t column, std::optional<size_t> row) {
  try {
    // Throws the current exception again only to sort it by type. LackingCharacter must be caught
    // before its base Error, and by reference, so that the changed text travels on with the same
    // exception.
    throw;
  } catch (LackingCharacter& error) {
    // The advice must be added first, because NamePlace passes the whole text through another
    // format.
    AdviseReplace(cursor, column, error);
    NamePlace(cursor, column, row, error);
    throw;
  } catch (Error& error) {
    NamePlace(cursor, column, row, error);
    throw;
  }
}

// Gives back what convert returns. An Error is thrown on with the column named but no row; other
// exceptions pass unchanged.
auto InColumn(Cursor& cursor, uint16_t column, auto convert) {
  try {
    return convert();
  } catch (const Error&) {
    RethrowExplained(cursor, column, std::nullopt);
  }
}

// The row counts within a fetch that began with first_row.
auto InCell(Cursor& cursor, uint16_t column, size_t first_row, const size_t& row, auto convert) {
  try {
    return convert();
  } catch (const Error&) {
    // The row is a reference, so this reads how far convert had come when it failed. With
    // first_row 100 and a failure at row 3 the place is 103, shown as 104.
    RethrowExplained(cursor, column, first_row + row);
  }
}

// A driver that writes after the statement finds a comment at its end closed.
std::string ToDriver(const TQString& statement, const Dialect& dialect) {
  std::string text = ToDatabase(statement);
  if (dialect.writes_after_statement && EndsInLineComment(text)) text += '\n';
  return text;
}

}  // namespace

// Rows may come out of order, as SetPosition can go back within a fetch, hence the comparison with
// first_row. Notes of rows 5, 2 and 5 in one fetch give a count of 2 and a first row of 2.
void ChangedTexts::Note(uint16_t column, size_t row) {
  if (!noted_in_fetch_.emplace(column, row).second) return;
  Column& changes = columns_[column];
  if (changes.count++ == 0 || row < changes.first_row) changes.first_row = row;
}

int64_t ChangedTexts::GetCount(uint16_t column) const {
  const auto found = columns_.find(column);
  return found == columns_.end() ? 0 : found->second.count;
}

size_t ChangedTexts::GetFirstRow(uint16_t column) const {
  const auto found = columns_.find(column);
  return found == columns_.end() ? 0 : found->second.first_row;
}

// The noted pairs must go too: the next result counts its rows from 1 again, and a leftover pair
// would keep a new change from being counted.
void ChangedTexts::Clear() {
  columns_.clear();
  noted_in_fetch_.clear();
}

Cursor::Cursor(Connection& connection) : connection_(connection) { connection_.Enlist(*this); }
// This uses the connection, which must therefore outlive the cursor.
Cursor::~Cursor() { connection_.Dismiss(*this); }

void Cursor::NoteFailure(const Diagnostics& failure) { connection_.NoteFailure(failure); }

// Destroys an earlier Statement first, so bindings and options return to their defaults: one row
// per fetch, no row limit, Lacking::Refuse. If the new handle cannot be made, the cursor is left
// closed.
void Cursor::Open() { statement_.emplace(connection_.GetHandle(), diagnostics_); }
void Cursor::Close() noexcept { statement_.reset(); }

void Cursor::Free(SqlFree what) {
  Statement& statement = GetOpen();
  switch (what) {
    case SqlFree::Results:
      return DropResults();
    case SqlFree::Bindings:
      statement.handle.Call(SQLFreeStmt, SQL_RESET_PARAMS);
      statement.parameters.Clear();
      statement.columns.clear();
      // ODBC's own column bindings remain for now; the cleared flag makes the next Fetch undo them
      // before it calls SQLFetch.
      statement.columns_are_bound = false;
      return;
    case SqlFree::Recycle:
    case SqlFree::Reopen:
      // The reference above dangles once Open has replaced the Statement, so nothing may use it
      // after this.
      return Open();
  }
  Fail(kBadArgument);
}

// The lock keeps the statement alive until the request has been made.
TQSuccess Cursor::Break() noexcept {
  const std::lock_guard lock(running_guard_);
  // With nothing running, the request is not kept for the next call, and Break still succeeds.
  broken_ = running_ != SQL_NULL_HSTMT;
  return TQSuccess::If(!broken_ || SQL_SUCCEEDED(SQLCancel(running_)));
}

// RunBreakable calls this before the call with the handle and afterwards with SQL_NULL_HSTMT. The
// second call waits on the lock for a Break still in progress, then collects and clears its flag.
bool Cursor::SetRunning(SQLHSTMT statement) {
  const std::lock_guard lock(running_guard_);
  running_ = statement;
  return std::exchange(broken_, false);
}

void Cursor::Prepare(const TQString& statement) {
  DropResults();
  // The text is a temporary that lives until the end of this whole expression, so the pointer to
  // it holds throughout the call.
  RunBreakable(SQLPrepare, AsChars(ToDriver(statement, connection_.GetDialect())), SQL_NTS);
}

void Cursor::Execute() {
  DropResults();
  // DropResults has already thrown if the cursor is closed, so statement_ can be used directly
  // from here on.
  statement_->parameters.Send(statement_->handle);
  RunBreakable(SQLExecute);
  statement_->parameters.Receive();
}

void Cursor::Execute(const TQString& statement) {
  DropResults();
  statement_->parameters.Send(statement_->handle);
  RunBreakable(SQLExecDirect, AsChars(ToDriver(statement, connection_.GetDialect())), SQL_NTS);
  statement_->parameters.Receive();
}

int64_t Cursor::GetChangedRowCount() {
  // Stays at -1, which is also ODBC's answer for an unknown count, if the driver writes nothing.
  SQLLEN count = -1;
  GetHandle().Call(SQLRowCount, &count);
  return count;
}

TQSuccess Cursor::GoToNextResult() {
  // DropResults would not do here: its SQL_CLOSE discards the results still waiting, which
  // SQLMoreResults is to reach.
  ForgetResult();
  return RunBreakable(SQLMoreResults) ? TQSuccess::Ok() : kSqlNoData;
}

// ODBC gives 0 for a statement without a result set, so RequireColumn then refuses every column.
uint16_t Cursor::GetColumnCount() {
  SQLSMALLINT count = 0;
  GetHandle().Call(SQLNumResultCols, &count);
  return static_cast<uint16_t>(count);
}

void Cursor::Describe(uint16_t column, TQString& name, SqlDataType& type, uint32_t& size, int16_t& scale,
                      SqlNullability& nullability) {
  // Of an expression, SQLite's driver gives as the name only what follows the last dot.
  name = GetAttribute(column, SqlColumnText::Label);
  SQLSMALLINT odbc_type = SQL_UNKNOWN_TYPE;
  SQLULEN odbc_size = 0;
  SQLSMALLINT nullable = SQL_NULLABLE_UNKNOWN;
  GetHandle().Call(SQLDescribeCol, column, nullptr, 0, nullptr, &odbc_type, &odbc_size, &scale, &nullable);
  // And it takes a DECIMAL for text.
  const bool is_decimal =
      odbc_type == SQL_VARCHAR && GetAttribute(column, SqlColumnText::TypeName).CompareNoCase("decimal") == 0;
  type = is_decimal ? SqlDataType::Decimal : ToDataType(odbc_type);
  // A size above INT32_MAX is given as 0: 4294967295 becomes 0, while 2147483647 is kept.
  size = odbc_size <= INT32_MAX ? static_cast<uint32_t>(odbc_size) : 0;
  nullability = static_cast<SqlNullability>(nullable);
}

TQString Cursor::GetAttribute(uint16_t column, SqlColumnText attribute) {
  RequireColumn(column);
  // The names must stand in the order of the enumerators, because Translate picks them by
  // position: enumerator 1 takes the first.
  const SQLUSMALLINT field = Translate(attribute, {SQL_DESC_NAME, SQL_DESC_LABEL, SQL_DESC_TYPE_NAME,
                                                   SQL_DESC_TABLE_NAME, SQL_DESC_SCHEMA_NAME, SQL_DESC_CATALOG_NAME});
  return GetHandle().ReadText([&](SQLHSTMT statement, SQLCHAR* buffer, SQLSMALLINT capacity, SQLSMALLINT* length) {
    return SQLColAttribute(statement, column, field, buffer, capacity, length, nullptr);
  });
}

int64_t Cursor::GetAttribute(uint16_t column, SqlColumnNumber attribute) {
  RequireColumn(column);
  // The two attributes about changed texts are this driver's own, so they are answered before
  // Translate, whose list has no ODBC name for them.
  if (attribute == SqlColumnNumber::ChangedTexts) return GetOpen().changes.GetCount(column);
  if (attribute == SqlColumnNumber::FirstChangedRow) return static_cast<int64_t>(GetOpen().changes.GetFirstRow(column));
  const SQLUSMALLINT field = Translate(attribute, {SQL_DESC_DISPLAY_SIZE, SQL_DESC_PRECISION, SQL_DESC_SCALE,
                                                   SQL_DESC_UNSIGNED, SQL_DESC_AUTO_UNIQUE_VALUE});
  SQLLEN value = 0;
  GetHandle().Call(SQLColAttribute, column, field, nullptr, 0, nullptr, &value);
  return value;
}

void Cursor::BindColumn(uint16_t column, SqlBufferType type, void* values, TQSqlLength capacity, TQSqlLength* lengths) {
  Statement& statement = GetOpen();
  // Column 0 is ODBC's bookmark column. A number beyond the result's columns is found only by
  // BindColumns, since there may be no result yet.
  Require(column >= 1, kBadArgument);
  // The binding is only recorded here; the next Fetch passes all of them to ODBC afresh.
  statement.columns_are_bound = false;
  if (values) {
    statement.columns.insert_or_assign(column, BoundColumn(type, values, capacity, lengths));
  } else {
    statement.columns.erase(column);
  }
}

TQSuccess Cursor::Fetch(uint32_t& row_count) {
  row_count = 0;
  ForgetRows();
  Statement& statement = *statement_;
  if (!statement.columns_are_bound) BindColumns();
  // The inner min keeps the subtraction from wrapping. With max_rows 10 and 8 rows read, 2 are
  // allowed; if max_rows is lowered to 5 after those 8, none are.
  const size_t allowed =
      statement.max_rows == 0 ? SIZE_MAX : statement.max_rows - std::min(statement.max_rows, statement.rows_so_far);
  if (allowed == 0 || !RunBreakable(SQLFetch)) return kSqlNoData;
  // SQLFetch has written fetched_count through the pointer that BindColumns set. A block of 100
  // rows with 20 allowed is cut to 20, and SetPosition then refuses the rest.
  const size_t count = statement.fetched_count = std::min(statement.fetched_count, allowed);
  statement.rows_so_far += count;

  // A failure in some of the rows comes as a mere warning.
  const auto states = std::span(statement.row_states).first(count);
  if (std::ranges::find(states, SQL_ROW_ERROR) != states.end()) Fail(kUnexplained);

  bool is_whole = true;
  // rows_so_far already includes this fetch: 30 rows so far with 10 in this one give 20. That
  // counts from 0, so the note adds 1.
  const size_t first_row = statement.rows_so_far - count;
  for (auto& [number, column] : statement.columns) {
    size_t row = 0;
    const auto note_changed = [&](size_t in_fetch) { statement.changes.Note(number, first_row + in_fetch + 1); };
    // With &= each column is converted even after an earlier one was not whole; && would skip the
    // rest.
    is_whole &= InCell(*this, number, first_row, row,
                       [&] { return column.Convert(count, row, statement.lacking, note_changed); });
  }
  row_count = static_cast<uint32_t>(count);
  return is_whole ? TQSuccess::Ok() : kSqlWarning;
}

void Cursor::SetPosition(uint32_t row) {
  Statement& statement = GetOpen();
  Require(row >= 1 && row <= statement.fetched_count, kNoSuchRow);
  statement.position = row - 1;
  // In a block of one row ODBC already stands on it. The value is kept as well, so GetData goes on
  // with it.
  if (statement.row_states.size() == 1) return;
  Require(connection_.ReadsValuesWithinBlocks(), kNotSupported);
  statement.value.reset();
  statement.handle.Call(SQLSetPos, row, SQL_POSITION, SQL_LOCK_NO_CHANGE);
}

TQSuccess Cursor::GetData(uint16_t column, SqlBufferType type, void* buffer, TQSqlLength capacity,
                          TQSqlLength& length) {
  Statement& statement = GetOpen();
  Require(statement.fetched_count != 0, kNoSuchRow);
  // A driver that cannot do it would answer with another row's value.
  Require(statement.row_states.size() == 1 || connection_.ReadsValuesWithinBlocks(), kNotSupported);
  return InColumn(*this, column, [&] {
    // The value is kept between calls for the same column and type, so that Take can continue it.
    // Another column or type starts a new one.
    if (!statement.value || !statement.value->Is(column, type)) {
      statement.value.emplace(statement.handle, column, type, statement.lacking);
      // Counts from 1, just as Fetch does, so that both note a value under the same number. With
      // 30 rows so far, 10 of them in this fetch, position 2 is row 23.
      const size_t first_row = statement.rows_so_far - statement.fetched_count + 1;
      if (statement.value->IsChanged()) statement.changes.Note(column, first_row + statement.position);
    }
    return statement.value->Take(buffer, capacity, length);
  });
}

void Cursor::SetOption(SqlCursorOption option, intptr_t value) {
  Statement& statement = GetOpen();
  Require(value >= 0 && value <= INT32_MAX, kBadArgument);
  switch (option) {
    case SqlCursorOption::RowsPerFetch:
      return SetRowsPerFetch(value);
    case SqlCursorOption::MaxRows:
      // Not every driver takes the hint, so Fetch counts too.
      SQLSetStmtAttr(statement.handle.Get(), SQL_ATTR_MAX_ROWS, AsPointer(value), 0);
      // 0 means no limit. Rows already fetched from the current result count towards it.
      statement.max_rows = value;
      return;
    case SqlCursorOption::QueryTimeOut:
      statement.handle.Call(SQLSetStmtAttr, SQL_ATTR_QUERY_TIMEOUT, AsPointer(value), 0);
      // ODBC lets a driver put a value of its own in the place of one that it does not support.
      return Require(GetOption(option) == value, kNotSupported);
    case SqlCursorOption::NearestCharacters:
      Require(value <= 1, kBadArgument);
      statement.lacking = value == 1 ? Lacking::TakeNearest : Lacking::Refuse;
      return;
    // Can be read but not set, so it ends in the failure below.
    case SqlCursorOption::ReadsWithinBlocks:
      break;
  }
  Fail(kBadArgument);
}

intptr_t Cursor::GetOption(SqlCursorOption option) {
  const Statement& statement = GetOpen();
  switch (option) {
    case SqlCursorOption::RowsPerFetch:
      // The size of a block has no field of its own: row_states has one entry for each row.
      return std::ssize(statement.row_states);
    case SqlCursorOption::MaxRows:
      return static_cast<intptr_t>(statement.max_rows);
    case SqlCursorOption::ReadsWithinBlocks:
      return connection_.ReadsValuesWithinBlocks();
    case SqlCursorOption::NearestCharacters:
      return statement.lacking == Lacking::TakeNearest;
    case SqlCursorOption::QueryTimeOut:
      // ODBC writes a SQLULEN here, so the variable must be as wide as a pointer.
      intptr_t seconds = 0;
      statement.handle.Call(SQLGetStmtAttr, SQL_ATTR_QUERY_TIMEOUT, &seconds, sizeof seconds, nullptr);
      return seconds;
  }
  Fail(kBadArgument);
}

void Cursor::SetOption(SqlCursorTextOption option, const TQString& value) {
  Require(option == SqlCursorTextOption::Name, kBadArgument);
  GetHandle().Call(SQLSetCursorName, AsChars(ToDatabase(value)), SQL_NTS);
}

TQString Cursor::GetOption(SqlCursorTextOption option) {
  Require(option == SqlCursorTextOption::Name, kBadArgument);
  return GetHandle().ReadText(SQLGetCursorName);
}

TQSqlTimestamp Cursor::ReadDatabaseClock() {
  GetOpen();
  // A statement handle of its own leaves the cursor's result, position and bindings untouched.
  const Handle query(SQL_HANDLE_STMT, &connection_.GetHandle(), diagnostics_);
  query.Call(SQLExecDirect, AsChars(connection_.GetDialect().select_now), SQL_NTS);
  Require(query.Call(SQLFetch), kNoSuchRow);
  TQSqlTimestamp now;
  TQSqlLength length = 0;
  LongValue(query, 1, SqlBufferType::Timestamp).Take(&now, sizeof now, length);
  Require(length != kSqlNull, kNotSupported);
  return now;
}

const Dialect& Cursor::GetDialect() const { return connection_.GetDialect(); }

// Methods that use statement_ directly rely on this check having been made before, often through
// ForgetRows.
Cursor::Statement& Cursor::GetOpen() {
  Require(statement_.has_value(), kCursorNotOpen);
  return *statement_;
}

void Cursor::DropResults() {
  ForgetResult();
  // Unlike SQLCloseCursor, this is no error when no result is open.
  statement_->handle.Call(SQLFreeStmt, SQL_CLOSE);
  // Only ODBC forgets the bindings; statement.columns keeps them for the next result.
  statement_->handle.Call(SQLFreeStmt, SQL_UNBIND);
}

void Cursor::ForgetResult() {
  ForgetRows();
  statement_->columns_are_bound = false;
  statement_->rows_so_far = 0;
  statement_->changes.Clear();
}

// With fetched_count at 0, SetPosition and GetData refuse until the next fetch. The counts of
// changed texts stay, as they belong to the whole result; ForgetResult clears them.
void Cursor::ForgetRows() {
  Statement& statement = GetOpen();
  statement.fetched_count = 0;
  statement.position = 0;
  statement.changes.ForgetFetch();
  statement.value.reset();
}

void Cursor::RequireColumn(uint16_t column) {
  if (column < 1 || column > GetColumnCount()) Fail(kNoSuchColumn, std::to_string(column));
}

// Left until the fetch, when both the result and the size of a block are known.
void Cursor::BindColumns() {
  Statement& statement = *statement_;
  const Handle& handle = statement.handle;
  // Columns that BindColumn has since removed would otherwise stay bound.
  handle.Call(SQLFreeStmt, SQL_UNBIND);
  handle.Call(SQLSetStmtAttr, SQL_ATTR_ROW_ARRAY_SIZE, AsPointer(std::ssize(statement.row_states)), 0);
  // ODBC keeps this address and writes to it in each fetch, so row_states must not be resized
  // without binding again.
  handle.Call(SQLSetStmtAttr, SQL_ATTR_ROW_STATUS_PTR, statement.row_states.data(), 0);
  handle.Call(SQLSetStmtAttr, SQL_ATTR_ROWS_FETCHED_PTR, &statement.fetched_count, 0);
  for (auto& [number, column] : statement.columns) {
    RequireColumn(number);
    column.Bind(handle, number, statement.row_states.size());
  }
  // Set last, so that after a failure above the next Fetch binds everything again.
  statement.columns_are_bound = true;
}

void Cursor::SetRowsPerFetch(intptr_t count) {
  Require(count >= 1, kBadArgument);
  // Rows of the old block must not be addressed by the new size. This also checks that the cursor
  // is open.
  ForgetRows();
  statement_->row_states.resize(count);
  statement_->columns_are_bound = false;
}

}  // namespace tq::odbc
