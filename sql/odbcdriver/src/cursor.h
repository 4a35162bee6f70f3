#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <tuple>
#include <utility>
#include <vector>

#include "bound_column.h"
#include "dialect.h"
#include "handle.h"
#include "long_value.h"
#include "parameters.h"
#include "sqlhub/types.h"

namespace tq::odbc {

class Connection;

// The texts of each column of a result that Lacking::TakeNearest has changed. A value is counted once, though a fetch
// may cut it and GetData read it again, as often as it likes.
class ChangedTexts {
 public:
  // The row counts from 1 within the result.
  void Note(uint16_t column, size_t row);
  int64_t GetCount(uint16_t column) const;
  size_t GetFirstRow(uint16_t column) const;  // 0 for none
  // A fetch brings other rows.
  void ForgetFetch() { noted_in_fetch_.clear(); }
  void Clear();

 private:
  struct Column {
    int64_t count = 0;
    size_t first_row = 0;
  };

  std::map<uint16_t, Column> columns_;
  std::set<std::pair<uint16_t, size_t>> noted_in_fetch_;
};

class Cursor {
 public:
  explicit Cursor(Connection& connection);
  ~Cursor();

  Diagnostics& GetDiagnostics() { return diagnostics_; }
  void NoteFailure(const Diagnostics& failure);

  void Open();
  void Close() noexcept;
  void Free(SqlFree what);
  // For any thread.
  TQSuccess Break() noexcept;

  void Prepare(const TQString& statement);
  void Execute();
  void Execute(const TQString& statement);
  void BindParameter(uint16_t number, const Parameter& parameter) { GetOpen().parameters.Set(number, parameter); }
  int64_t GetChangedRowCount();
  TQSuccess GoToNextResult();

  // Calls one of ODBC's catalogue functions, which take a text and a length for each name.
  template <class... Names>
  void QueryCatalogue(auto function, const Names&... names) {
    const auto call = [&](auto... arguments) { RunBreakable(function, arguments...); };
    DropResults();
    [&](const auto&... utf8) {
      std::apply(call, std::tuple_cat(std::tuple(utf8.empty() ? nullptr : AsChars(utf8), SQLSMALLINT{SQL_NTS})...));
    }(ToDatabase(names)...);
  }

  uint16_t GetColumnCount();
  void Describe(uint16_t column, TQString& name, SqlDataType& type, uint32_t& size, int16_t& scale,
                SqlNullability& nullability);
  TQString GetAttribute(uint16_t column, SqlColumnText attribute);
  int64_t GetAttribute(uint16_t column, SqlColumnNumber attribute);

  void BindColumn(uint16_t column, SqlBufferType type, void* values, TQSqlLength capacity, TQSqlLength* lengths);
  TQSuccess Fetch(uint32_t& row_count);
  void SetPosition(uint32_t row);
  TQSuccess GetData(uint16_t column, SqlBufferType type, void* buffer, TQSqlLength capacity, TQSqlLength& length);

  void SetOption(SqlCursorOption option, intptr_t value);
  intptr_t GetOption(SqlCursorOption option);
  void SetOption(SqlCursorTextOption option, const TQString& value);
  TQString GetOption(SqlCursorTextOption option);

  TQSqlTimestamp ReadDatabaseClock();

  const Dialect& GetDialect() const;

 private:
  // All that lasts from opening to closing.
  struct Statement {
    Statement(const Handle& connection, Diagnostics& warnings) : handle(SQL_HANDLE_STMT, &connection, warnings) {}

    Parameters parameters;
    std::map<uint16_t, BoundColumn> columns;
    bool columns_are_bound = false;                       // whether ODBC has been told of them, for this result
    std::vector<SQLUSMALLINT> row_states{SQL_ROW_NOROW};  // one for each row of a fetch
    SQLULEN fetched_count = 0;
    size_t rows_so_far = 0;
    size_t max_rows = 0;
    size_t position = 0;  // of the row that GetData reads, within the fetch
    Lacking lacking = Lacking::Refuse;
    ChangedTexts changes;
    std::optional<LongValue> value;
    Handle handle;  // goes first, because it points to the others
  };

  Statement& GetOpen();
  const Handle& GetHandle() { return GetOpen().handle; }
  void DropResults();
  void ForgetResult();
  void ForgetRows();
  void RequireColumn(uint16_t column);
  void BindColumns();
  void SetRowsPerFetch(intptr_t count);

  // Like Handle::Call, for a call that Break may end.
  bool RunBreakable(auto function, auto... arguments) {
    const Handle& handle = GetHandle();
    SetRunning(handle.Get());
    const SQLRETURN result = function(handle.Get(), arguments...);
    const bool was_broken = SetRunning(SQL_NULL_HSTMT);
    // The request may have wiped the call's own diagnostics.
    Require(!was_broken || result != SQL_ERROR, kCancelled);
    return handle.Check(result);
  }
  // Tells whether Break came for the call that ran before.
  bool SetRunning(SQLHSTMT statement);

  Connection& connection_;
  Diagnostics diagnostics_;
  std::optional<Statement> statement_;
  std::mutex running_guard_;
  SQLHSTMT running_ = SQL_NULL_HSTMT;
  bool broken_ = false;
};

}  // namespace tq::odbc
