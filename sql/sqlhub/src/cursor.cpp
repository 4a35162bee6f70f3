/*
 * Passes a cursor's operations to the driver, under the guard of the connection that owns the
 * cursor. Like the connection it has two states: open_ is what the user sees, driver_open_ what
 * the driver has. With an idle time-out on the connection, Close changes only the first, and the
 * next Open cleans and reuses the driver's cursor. Statements, bindings and fetches are traced and
 * handed on, with the driver's result returned unchanged. Break alone calls a running cursor's
 * driver without the guard.
 */
#include "cursor.h"

#include "connection.h"
#include "utilkit/time.h"

namespace tq {

// Nothing is asked of the driver yet: its cursor is created by the first Open that gets that far.
// The connection is held by reference and must outlive the cursor.
Cursor::Cursor(Connection& connection) : connection_(connection), driver_(connection.GetDriver()) {}

Cursor::~Cursor() {
  if (open_) Trace("ERROR: Delete opened cursor");
  CallDriver(driver_.DeleteCursor, handle_.load());
}

// The arguments are taken by reference, so what the driver writes into them reaches the caller.
// The handle is read after the guard is taken, which keeps it in step with an Open on another
// thread.
TQSuccess Cursor::Call(auto* entry_point, auto&... arguments) {
  const Connection::Lock lock = connection_.Guard();
  return CallDriver(entry_point, handle_.load(), arguments...);
}

TQSuccess Cursor::Open() {
  // Held throughout, so that no cleanup pass can disconnect the driver between the test below and
  // the opening.
  const Connection::Lock lock = connection_.Guard();
  Trace(Text::Open, TraceLevel::Entries);
  if (!connection_.IsConnected()) {
    Trace("ERROR: You're trying to open a cursor but you are not connected !!!");
    return TQSuccess::Failure();
  }
  if (open_) Trace("ERROR: Cursor is already opened");
  // A driver cursor left by an earlier Close is emptied for reuse. If that fails it is closed,
  // which clears driver_open_ and makes the next step open it anew.
  if (driver_open_ && !Free(SqlFree::Reopen)) CloseDriverCursor();

  const TQSuccess result = driver_open_ ? TQSuccess::Ok() : OpenDriverCursor();
  // Both states follow the result. A warning counts as open, and a failure leaves both false, so
  // the next Open starts from the beginning.
  open_ = driver_open_ = TQSqlIsDone(result);
  return result;
}

TQSuccess Cursor::OpenDriverCursor() {
  // Must come first, because CreateCursor is called directly through its pointer below.
  if (!driver_.CanOpenCursor()) return TQSuccess::Failure();
  // The handle is kept when the cursor closes, so later openings use the same one.
  if (!handle_) handle_ = driver_.CreateCursor(connection_.GetHandle());
  return Call(driver_.OpenCursor);
}

TQSuccess Cursor::Close() {
  const Connection::Lock lock = connection_.Guard();
  Trace(Text::Close);
  if (!open_) Trace("WARNING: The cursor is already closed !!");
  open_ = false;
  // With any time-out but 0 the driver hears nothing of the closing. Unread rows and bindings stay
  // with it until the next Open, or until the cursor is lent out again.
  if (connection_.GetIdleTimeOut() != 0) return TQSuccess::Ok();

  driver_open_ = false;
  return Call(driver_.CloseCursor);
}

void Cursor::CloseDriverCursor() {
  // The flag is cleared before the call, so a repeated request does nothing. open_ keeps its
  // value. Both callers, Open and the connection's DisconnectDriver, already hold the guard that
  // protects the flag.
  if (std::exchange(driver_open_, false)) Call(driver_.CloseCursor);
}

// Meant for a thread other than the one that waits in the driver. Before the first Open the handle
// is still null.
TQSuccess Cursor::Break() {
  Trace(Text::Break);
  // Not under the guard, which the call that is to be cancelled holds.
  return CallDriver(driver_.BreakCursor, handle_.load());
}

TQSuccess Cursor::GetRdbmsDate(TQTime& time, const TQTimeZone* zone) {
  Trace(Text::GetRdbmsDate);
  TQSqlTimestamp now;
  const TQSuccess result = Call(driver_.CursorGetRDBMSDate, now);
  // Only plain success sets `time`; after a warning or a failure it keeps its old value. Fractions
  // are dropped, so 14:30:15.5 becomes 14:30:15. The zone says how to read the clock values and is
  // not passed to the driver.
  if (result.IsSuccess())
    time = TQTime(TQVornDate(now.day, now.month, now.year), now.hour, now.minute, now.second, zone);
  return result;
}

// Needs no open cursor, since the connection's handle does the work.
TQSuccess Cursor::QuoteValue(TQString& value) { return connection_.QuoteValue(value); }

TQSuccess Cursor::GetError(TQString& state, TQString& text, int32_t& number) {
  Trace(Text::GetCursorError);
  // Holds only what the driver reported. When Open fails because there is no connection, the
  // driver was never called and has nothing to tell about it.
  return Call(driver_.GetCursorError, state, text, number);
}

TQSuccess Cursor::ExecTables(const TQString& catalogue, const TQString& schema, const TQString& table,
                             const TQString& kinds) {
  Trace(Text::ExecTables);
  return Call(driver_.CursorExecTables, catalogue, schema, table, kinds);
}

TQSuccess Cursor::ExecColumns(const TQString& catalogue, const TQString& schema, const TQString& table,
                              const TQString& column) {
  Trace(Text::ExecColumns);
  return Call(driver_.CursorExecColumns, catalogue, schema, table, column);
}

TQSuccess Cursor::ExecProcedures(const TQString& catalogue, const TQString& schema, const TQString& procedure) {
  Trace(Text::ExecProcedures, TraceLevel::Entries);
  return Call(driver_.CursorExecProcedures, catalogue, schema, procedure);
}

TQSuccess Cursor::ExecProcedureColumns(const TQString& catalogue, const TQString& schema, const TQString& procedure,
                                       const TQString& column) {
  Trace(Text::ExecProcedureColumns, TraceLevel::Entries);
  return Call(driver_.CursorExecProcedureColumns, catalogue, schema, procedure, column);
}

TQSuccess Cursor::ExecPrimaryKeys(const TQString& catalogue, const TQString& schema, const TQString& table) {
  Trace(Text::ExecPrimaryKeys, TraceLevel::Entries);
  return Call(driver_.CursorExecPrimaryKeys, catalogue, schema, table);
}

TQSuccess Cursor::ExecForeignKeys(const TQString& primary_catalogue, const TQString& primary_schema,
                                  const TQString& primary_table, const TQString& foreign_catalogue,
                                  const TQString& foreign_schema, const TQString& foreign_table) {
  Trace(Text::ExecForeignKeys, TraceLevel::Entries);
  return Call(driver_.CursorExecForeignKeys, primary_catalogue, primary_schema, primary_table, foreign_catalogue,
              foreign_schema, foreign_table);
}

// Changes neither open_ nor driver_open_, even for Reopen: Open itself draws the conclusions from
// the result.
TQSuccess Cursor::Free(SqlFree what) {
  Trace(Text::Free);
  return Call(driver_.FreeCursor, what);
}

TQSuccess Cursor::Prepare(const TQString& statement) {
  Trace(Text::Prepare);
  // Traced before the call, so the statement is on record even if the driver does not return from
  // it.
  Trace(statement);
  return Call(driver_.CursorPrepare, statement);
}

TQSuccess Cursor::ExecDirect(const TQString& statement) {
  Trace(Text::ExecDirect);
  Trace(statement);
  return Call(driver_.ExecDirectCursor, statement);
}

// Takes no statement: the driver runs the one that it was given by Prepare.
TQSuccess Cursor::Exec() {
  Trace(Text::Exec);
  return Call(driver_.ExecCursor);
}

// Only addresses are handed over, so the buffers must stay valid until they are unbound, by Free
// or by an Open that reuses the cursor. For a text of 20 characters the capacity is
// TQSqlTextCapacity(20), that is 3 * 20 + 1 = 61.
TQSuccess Cursor::BindCol(uint16_t column, SqlBufferType type, void* values, TQSqlLength capacity,
                          TQSqlLength* lengths) {
  Trace(Text::BindCol);
  return Call(driver_.CursorBindCol, column, type, values, capacity, lengths);
}

// The outputs are not reset first, so they mean something only when the result says that the work
// was done.
TQSuccess Cursor::DescribeCol(uint16_t column, TQString& name, SqlDataType& type, uint32_t& size, int16_t& scale,
                              SqlNullability& nullability) {
  Trace(Text::DescribeCol);
  return Call(driver_.CursorDescribeCol, column, name, type, size, scale, nullability);
}

TQSuccess Cursor::Fetch(uint32_t& row_count) {
  Trace(Text::Fetch);
  // Set before the call, so that a fetch that fails or finds no more rows does not leave the count
  // of the one before.
  row_count = 0;
  return Call(driver_.FetchCursor, row_count);
}

TQSuccess Cursor::MoreResults() {
  Trace(Text::MoreResults);
  return Call(driver_.CursorMoreResults);
}

TQSuccess Cursor::SetPos(uint32_t row) {
  Trace(Text::SetPos);
  return Call(driver_.CursorSetPos, row);
}

// After a fetch of several rows, this reaches all of them only if the option ReadsWithinBlocks
// reads 1. `length` may come back as kSqlNull or kSqlCut, so test for these before using it as a
// size.
TQSuccess Cursor::GetData(uint16_t column, SqlBufferType type, void* buffer, TQSqlLength capacity,
                          TQSqlLength& length) {
  Trace(Text::GetData);
  return Call(driver_.CursorGetData, column, type, buffer, capacity, length);
}

TQSuccess Cursor::NumResultCols(uint16_t& count) {
  Trace(Text::NumResultCols);
  return Call(driver_.CursorNumResultCols, count);
}

TQSuccess Cursor::RowCount(int64_t& count) {
  Trace(Text::RowCount);
  return Call(driver_.CursorRowCount, count);
}

// ChangedTexts and FirstChangedRow grow out of the reading, so ask after the fetches. If one text
// changed in row 4 and one in row 9, they are 2 and 4.
TQSuccess Cursor::ColAttributes2(uint16_t column, SqlColumnNumber attribute, int64_t& value) {
  Trace(Text::ColAttributes);
  return Call(driver_.CursorColAttributes2, column, attribute, value);
}

TQSuccess Cursor::ColAttributes1(uint16_t column, SqlColumnText attribute, char* text, TQSqlLength capacity,
                                 TQSqlLength& length) {
  Trace(Text::ColAttributes);
  return Call(driver_.CursorColAttributes1, column, attribute, text, capacity, length);
}

TQSuccess Cursor::SetOption2(SqlCursorTextOption option, const TQString& value) {
  Trace(Text::SetCursorOption);
  return Call(driver_.CursorSetOption2, option, value);
}

// Set options after Open. When Open reuses a driver cursor, its Free with Reopen drops those set
// earlier, along with bindings and parameters.
TQSuccess Cursor::SetOption1(SqlCursorOption option, intptr_t value) {
  Trace(Text::SetCursorOption);
  return Call(driver_.CursorSetOption1, option, value);
}

TQSuccess Cursor::GetOption2(SqlCursorTextOption option, TQString& value) {
  Trace(Text::GetCursorOption);
  return Call(driver_.CursorGetOption2, option, value);
}

TQSuccess Cursor::GetOption1(SqlCursorOption option, intptr_t& value) {
  Trace(Text::GetCursorOption);
  return Call(driver_.CursorGetOption1, option, value);
}

// `buffer_type` says what the caller's memory holds and `type` what the database expects; the
// driver converts between them. As with BindCol, the memory must outlive the binding.
TQSuccess Cursor::BindParameter(uint16_t parameter, SqlDirection direction, SqlBufferType buffer_type, SqlDataType type,
                                uint32_t size, int16_t scale, void* buffer, TQSqlLength capacity, TQSqlLength* length) {
  Trace(Text::BindParameter);
  return Call(driver_.CursorBindParameter, parameter, direction, buffer_type, type, size, scale, buffer, capacity,
              length);
}

void Cursor::Trace(Text text, TraceLevel level) const {
  if (connection_.GetTrace().IsOn(level)) Trace(LoadText(text), level);
}

void Cursor::Trace(const char* message, TraceLevel level) const {
  // A cursor has no trace settings of its own: the module set on the connection serves here too.
  // The handle in the prefix is null until the driver's cursor has been created.
  const ConnectionTrace& trace = connection_.GetTrace();
  if (trace.IsOn(level)) trace.Write(Text::CursorPrefix, handle_, this, message);
}

}  // namespace tq
