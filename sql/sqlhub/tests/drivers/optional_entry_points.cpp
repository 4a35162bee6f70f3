/*
 * Plays the part of a database driver that remembers its calls. Apart from GetConnectionError and
 * the Owner option, each function notes its name and its plain arguments in the shared recorder
 * and returns the result that Record gives it. A few also set the login in the connection's handle
 * or hand out values that a test has put into the recorder; other outputs keep what the caller had
 * in them. The names come from __func__, so renaming a function changes the lists that the tests
 * expect.
 */
#include "drivers/recording.h"

// Hands out one message per call and fails when none is left: with the errors "one" and "two",
// next_error goes from 0 to 2 and the third call fails. The position belongs to the handle and is
// not set back here. Nothing is recorded, so reading errors does not show in the lists.
TQSuccess SQLHUBWrapper_GetConnectionError(TQSqlDriverConnection* connection, TQString&, TQString& text, int32_t&) {
  if (connection->next_error == recorder->errors.size()) return TQSuccess::Failure();
  text = recorder->errors[connection->next_error++];
  return TQSuccess::Ok();
}

TQSuccess SQLHUBWrapper_TransactionConnection(TQSqlDriverConnection*, SqlTransactionEnd end) {
  return Record(__func__, end);
}

TQSuccess SQLHUBWrapper_SetParamConnection(TQSqlDriverConnection*, const TQString& parameters) {
  return Record(__func__, parameters);
}

TQSuccess SQLHUBWrapper_GetParamConnection(TQSqlDriverConnection*, TQString&) { return Record(__func__); }

TQSuccess SQLHUBWrapper_SaveConnection(TQSqlDriverConnection*, TQOutArchive*) { return Record(__func__); }

// The archive is not read; the login comes from entered_login. It is set before Record, so even a
// load that is scripted to fail changes the handle.
TQSuccess SQLHUBWrapper_LoadConnection(TQSqlDriverConnection* connection, TQInArchive*) {
  connection->login = recorder->entered_login;
  return Record(__func__);
}

// Acts like a user who types in entered_login and entered_parameters. If the result converts to
// false, the outputs and the handle keep their old values.
TQSuccess SQLHUBWrapper_SetUpConnection(TQSqlDriverConnection* connection, tq::widgets::Window*, const TQString& login,
                                        TQString& new_login, const TQString& parameters, TQString& new_parameters,
                                        const TQConnectionOptions& options) {
  // Only the address is kept, so it is valid no longer than the caller's options.
  recorder->set_up_options = &options;
  // Recorded before the outputs are written, since a caller may pass one string as both login and
  // new_login, and the list has to show the old one.
  const TQSuccess result = Record(__func__, login, parameters);
  if (!result) return result;
  new_login = connection->login = recorder->entered_login;
  new_parameters = recorder->entered_parameters;
  return result;
}

// Owner stays out of the lists as long as its value is the owner stored in the handle. Otherwise
// WrongOwner turns up there and upsets whatever list a test expects.
TQSuccess SQLHUBWrapper_SetOption1Connection(TQSqlDriverConnection* connection, SqlConnectionOption option,
                                             intptr_t value) {
  if (option != SqlConnectionOption::Owner) return Record(__func__, option, value);
  if (value != reinterpret_cast<intptr_t>(connection->owner)) Record("_WrongOwner");
  return TQSuccess::Failure();  // which must not keep the owner from connecting
}

TQSuccess SQLHUBWrapper_GetOption1Connection(TQSqlDriverConnection*, SqlConnectionOption option, intptr_t&) {
  return Record(__func__, option);
}

TQSuccess SQLHUBWrapper_SetOption2Connection(TQSqlDriverConnection*, SqlConnectionTextOption option,
                                             const TQString& value) {
  return Record(__func__, option, value);
}

TQSuccess SQLHUBWrapper_GetOption2Connection(TQSqlDriverConnection*, SqlConnectionTextOption option, TQString&) {
  return Record(__func__, option);
}

// An item without an entry in info leaves value as it was, and the result does not tell the
// difference.
TQSuccess SQLHUBWrapper_GetInfoConnection(TQSqlDriverConnection*, SqlInfo item, TQString& value) {
  if (recorder->info.contains(item)) value = recorder->info.at(item);
  return Record(__func__, item);
}

TQSuccess SQLHUBWrapper_FillVarServerConnection(TQSqlDriverConnection*, TQSqlVariableSink&) { return Record(__func__); }

// Turns x into 'x' in place. Only the function's name is recorded, not the text.
TQSuccess SQLHUBWrapper_QuoteValue(TQSqlDriverConnection*, TQString& value) {
  value = '\'' + value + '\'';
  return Record(__func__);
}

// The recorded number tells two uses apart: 1 when a released cursor is handed out again, 3 when
// an open one is opened anew.
TQSuccess SQLHUBWrapper_FreeCursor(TQSqlDriverCursor*, SqlFree what) { return Record(__func__, what); }

// May run on a second thread while ExecCursor is still inside Record, as in the test that cancels
// a working cursor.
TQSuccess SQLHUBWrapper_BreakCursor(TQSqlDriverCursor*) { return Record(__func__); }

TQSuccess SQLHUBWrapper_GetCursorError(TQSqlDriverCursor*, TQString&, TQString&, int32_t&) { return Record(__func__); }

TQSuccess SQLHUBWrapper_ExecDirectCursor(TQSqlDriverCursor*, const TQString& statement) {
  return Record(__func__, statement);
}

TQSuccess SQLHUBWrapper_CursorPrepare(TQSqlDriverCursor*, const TQString& statement) {
  return Record(__func__, statement);
}

TQSuccess SQLHUBWrapper_ExecCursor(TQSqlDriverCursor*) { return Record(__func__); }

// The addresses of the buffer and the length are left out, since they can differ from run to run
// and no expected text could name them.
TQSuccess SQLHUBWrapper_CursorBindParameter(TQSqlDriverCursor*, uint16_t parameter, SqlDirection direction,
                                            SqlBufferType buffer_type, SqlDataType type, uint32_t size, int16_t scale,
                                            void*, TQSqlLength capacity, TQSqlLength*) {
  return Record(__func__, parameter, direction, buffer_type, type, size, scale, capacity);
}

TQSuccess SQLHUBWrapper_CursorRowCount(TQSqlDriverCursor*, int64_t&) { return Record(__func__); }

TQSuccess SQLHUBWrapper_CursorMoreResults(TQSqlDriverCursor*) { return Record(__func__); }

TQSuccess SQLHUBWrapper_CursorNumResultCols(TQSqlDriverCursor*, uint16_t&) { return Record(__func__); }

TQSuccess SQLHUBWrapper_CursorDescribeCol(TQSqlDriverCursor*, uint16_t column, TQString&, SqlDataType&, uint32_t&,
                                          int16_t&, SqlNullability&) {
  return Record(__func__, column);
}

TQSuccess SQLHUBWrapper_CursorColAttributes1(TQSqlDriverCursor*, uint16_t column, SqlColumnText attribute, char*,
                                             TQSqlLength capacity, TQSqlLength&) {
  return Record(__func__, column, attribute, capacity);
}

TQSuccess SQLHUBWrapper_CursorColAttributes2(TQSqlDriverCursor*, uint16_t column, SqlColumnNumber attribute, int64_t&) {
  return Record(__func__, column, attribute);
}

TQSuccess SQLHUBWrapper_CursorBindCol(TQSqlDriverCursor*, uint16_t column, SqlBufferType type, void*,
                                      TQSqlLength capacity, TQSqlLength*) {
  return Record(__func__, column, type, capacity);
}

TQSuccess SQLHUBWrapper_CursorSetPos(TQSqlDriverCursor*, uint32_t row) { return Record(__func__, row); }

TQSuccess SQLHUBWrapper_CursorGetData(TQSqlDriverCursor*, uint16_t column, SqlBufferType type, void*,
                                      TQSqlLength capacity, TQSqlLength&) {
  return Record(__func__, column, type, capacity);
}

TQSuccess SQLHUBWrapper_CursorSetOption1(TQSqlDriverCursor*, SqlCursorOption option, intptr_t value) {
  return Record(__func__, option, value);
}

TQSuccess SQLHUBWrapper_CursorGetOption1(TQSqlDriverCursor*, SqlCursorOption option, intptr_t&) {
  return Record(__func__, option);
}

TQSuccess SQLHUBWrapper_CursorSetOption2(TQSqlDriverCursor*, SqlCursorTextOption option, const TQString& value) {
  return Record(__func__, option, value);
}

TQSuccess SQLHUBWrapper_CursorGetOption2(TQSqlDriverCursor*, SqlCursorTextOption option, TQString&) {
  return Record(__func__, option);
}

TQSuccess SQLHUBWrapper_CursorExecTables(TQSqlDriverCursor*, const TQString& catalogue, const TQString& schema,
                                         const TQString& table, const TQString& kinds) {
  return Record(__func__, catalogue, schema, table, kinds);
}

TQSuccess SQLHUBWrapper_CursorExecColumns(TQSqlDriverCursor*, const TQString& catalogue, const TQString& schema,
                                          const TQString& table, const TQString& column) {
  return Record(__func__, catalogue, schema, table, column);
}

TQSuccess SQLHUBWrapper_CursorExecProcedures(TQSqlDriverCursor*, const TQString& catalogue, const TQString& schema,
                                             const TQString& procedure) {
  return Record(__func__, catalogue, schema, procedure);
}

TQSuccess SQLHUBWrapper_CursorExecProcedureColumns(TQSqlDriverCursor*, const TQString& catalogue,
                                                   const TQString& schema, const TQString& procedure,
                                                   const TQString& column) {
  return Record(__func__, catalogue, schema, procedure, column);
}

TQSuccess SQLHUBWrapper_CursorExecPrimaryKeys(TQSqlDriverCursor*, const TQString& catalogue, const TQString& schema,
                                              const TQString& table) {
  return Record(__func__, catalogue, schema, table);
}

// With six arguments of one type the compiler cannot notice a swap, but the list shows it: the
// primary table's three names come first, then the foreign table's.
TQSuccess SQLHUBWrapper_CursorExecForeignKeys(TQSqlDriverCursor*, const TQString& primary_catalogue,
                                              const TQString& primary_schema, const TQString& primary_table,
                                              const TQString& foreign_catalogue, const TQString& foreign_schema,
                                              const TQString& foreign_table) {
  return Record(__func__, primary_catalogue, primary_schema, primary_table, foreign_catalogue, foreign_schema,
                foreign_table);
}

TQSuccess SQLHUBWrapper_CursorGetRDBMSDate(TQSqlDriverCursor*, TQSqlTimestamp& now) {
  // Filled in whatever the result will be, so after a warning it is the hub that keeps the
  // caller's time unchanged.
  now = recorder->now;
  return Record(__func__);
}
