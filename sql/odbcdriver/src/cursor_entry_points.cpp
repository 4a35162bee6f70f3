/*
 * Exposes the cursor to callers as plain functions that hand a lambda to Run. Run sets the C
 * locale, empties the cursor's diagnostics, and turns an exception into a failure whose details
 * SQLHUBWrapper_GetCursorError gives out. A lambda that returns nothing counts as success once it
 * ends, while one that returns a result decides the outcome itself. As the next operation through
 * Run empties the list, errors have to be collected before it. Capturing by reference works
 * because Run calls the lambda before it returns.
 */
#include "entry_point.h"

using namespace tq::odbc;

// Null when there is no memory for the cursor, and then there is no cursor to ask for diagnostics
// either. The connection is dereferenced at once, so it must not be null.
TQSqlDriverCursor* SQLHUBWrapper_CreateCursor(TQSqlDriverConnection* connection) {
  return Create<TQSqlDriverCursor>(*connection);
}

TQSuccess SQLHUBWrapper_OpenCursor(TQSqlDriverCursor* cursor) {
  return Run(cursor, [&] { cursor->Open(); });
}

TQSuccess SQLHUBWrapper_CloseCursor(TQSqlDriverCursor* cursor) {
  return Run(cursor, [&] { cursor->Close(); });
}

TQSuccess SQLHUBWrapper_FetchCursor(TQSqlDriverCursor* cursor, uint32_t& row_count) {
  // The return matters: without it the lambda would be void, and Run would answer Ok for whatever
  // Fetch reports without throwing.
  return Run(cursor, [&] { return cursor->Fetch(row_count); });
}

// Not through Run, which works on the cursor's diagnostics. They go with the cursor, so read them
// first.
TQSuccess SQLHUBWrapper_DeleteCursor(TQSqlDriverCursor* cursor) { return Delete(cursor); }

TQSuccess SQLHUBWrapper_FreeCursor(TQSqlDriverCursor* cursor, SqlFree what) {
  return Run(cursor, [&] { cursor->Free(what); });
}

// Bypasses Run, so that a break does not itself empty the diagnostics of the operation it is meant
// to stop.
TQSuccess SQLHUBWrapper_BreakCursor(TQSqlDriverCursor* cursor) { return cursor->Break(); }

// Run would empty the list before it could be read. Each call removes the front entry, so a caller
// repeats it until it fails: with two diagnostics, the third call returns a failure and leaves the
// outputs as they were.
TQSuccess SQLHUBWrapper_GetCursorError(TQSqlDriverCursor* cursor, TQString& state, TQString& text, int32_t& number) {
  return TakeDiagnostic(cursor->GetDiagnostics(), state, text, number);
}

TQSuccess SQLHUBWrapper_ExecDirectCursor(TQSqlDriverCursor* cursor, const TQString& statement) {
  return Run(cursor, [&] { cursor->Execute(statement); });
}

TQSuccess SQLHUBWrapper_CursorPrepare(TQSqlDriverCursor* cursor, const TQString& statement) {
  return Run(cursor, [&] { cursor->Prepare(statement); });
}

TQSuccess SQLHUBWrapper_ExecCursor(TQSqlDriverCursor* cursor) {
  return Run(cursor, [&] { cursor->Execute(); });
}

TQSuccess SQLHUBWrapper_CursorBindParameter(TQSqlDriverCursor* cursor, uint16_t parameter, SqlDirection direction,
                                            SqlBufferType buffer_type, SqlDataType type, uint32_t size, int16_t scale,
                                            void* buffer, TQSqlLength capacity, TQSqlLength* length) {
  return Run(cursor, [&] {
    // The braces fill the parameter's description by position, so a change to the order of its
    // members has to be followed here.
    cursor->BindParameter(parameter, {direction, buffer_type, type, size, scale, buffer, capacity, length});
  });
}

TQSuccess SQLHUBWrapper_CursorRowCount(TQSqlDriverCursor* cursor, int64_t& count) {
  // The assignment comes after the call, so when that throws, the caller's count keeps its old
  // value.
  return Run(cursor, [&] { count = cursor->GetChangedRowCount(); });
}

TQSuccess SQLHUBWrapper_CursorMoreResults(TQSqlDriverCursor* cursor) {
  return Run(cursor, [&] { return cursor->GoToNextResult(); });
}

TQSuccess SQLHUBWrapper_CursorNumResultCols(TQSqlDriverCursor* cursor, uint16_t& count) {
  return Run(cursor, [&] { count = cursor->GetColumnCount(); });
}

TQSuccess SQLHUBWrapper_CursorDescribeCol(TQSqlDriverCursor* cursor, uint16_t column, TQString& name, SqlDataType& type,
                                          uint32_t& size, int16_t& scale, SqlNullability& nullability) {
  return Run(cursor, [&] { cursor->Describe(column, name, type, size, scale, nullability); });
}

TQSuccess SQLHUBWrapper_CursorColAttributes1(TQSqlDriverCursor* cursor, uint16_t column, SqlColumnText attribute,
                                             char* text, TQSqlLength capacity, TQSqlLength& length) {
  return Run(cursor, [&] {
    // At least one byte is needed for the terminator, since capacity - 1 below would otherwise go
    // wrong. The check stands inside the lambda so that Run catches what it throws.
    Require(text && capacity >= 1, kBadArgument);
    const TQString value = cursor->GetAttribute(column, attribute);
    text[value.View().copy(text, capacity - 1)] = '\0';
    // Strictly less, for the terminator takes a byte. With a capacity of 5, "name" fits and gives
    // 4, while "amount" leaves "amou", kSqlCut and a warning.
    length = value.GetLength() < capacity ? value.GetLength() : kSqlCut;
    return length == kSqlCut ? kSqlWarning : TQSuccess::Ok();
  });
}

TQSuccess SQLHUBWrapper_CursorColAttributes2(TQSqlDriverCursor* cursor, uint16_t column, SqlColumnNumber attribute,
                                             int64_t& value) {
  // The type of the attribute picks the overload: SqlColumnNumber gives a number here,
  // SqlColumnText a string above.
  return Run(cursor, [&] { value = cursor->GetAttribute(column, attribute); });
}

TQSuccess SQLHUBWrapper_CursorBindCol(TQSqlDriverCursor* cursor, uint16_t column, SqlBufferType type, void* values,
                                      TQSqlLength capacity, TQSqlLength* lengths) {
  return Run(cursor, [&] { cursor->BindColumn(column, type, values, capacity, lengths); });
}

TQSuccess SQLHUBWrapper_CursorSetPos(TQSqlDriverCursor* cursor, uint32_t row) {
  return Run(cursor, [&] { cursor->SetPosition(row); });
}

TQSuccess SQLHUBWrapper_CursorGetData(TQSqlDriverCursor* cursor, uint16_t column, SqlBufferType type, void* buffer,
                                      TQSqlLength capacity, TQSqlLength& length) {
  // The result of GetData is passed on, so an outcome other than plain success still reaches the
  // caller.
  return Run(cursor, [&] { return cursor->GetData(column, type, buffer, capacity, length); });
}

TQSuccess SQLHUBWrapper_CursorSetOption1(TQSqlDriverCursor* cursor, SqlCursorOption option, intptr_t value) {
  return Run(cursor, [&] { cursor->SetOption(option, value); });
}

TQSuccess SQLHUBWrapper_CursorGetOption1(TQSqlDriverCursor* cursor, SqlCursorOption option, intptr_t& value) {
  return Run(cursor, [&] { value = cursor->GetOption(option); });
}

TQSuccess SQLHUBWrapper_CursorSetOption2(TQSqlDriverCursor* cursor, SqlCursorTextOption option, const TQString& value) {
  // SqlCursorTextOption selects the overload for text; SqlCursorOption, above, the one for
  // numbers.
  return Run(cursor, [&] { cursor->SetOption(option, value); });
}

TQSuccess SQLHUBWrapper_CursorGetOption2(TQSqlDriverCursor* cursor, SqlCursorTextOption option, TQString& value) {
  return Run(cursor, [&] { value = cursor->GetOption(option); });
}

TQSuccess SQLHUBWrapper_CursorExecTables(TQSqlDriverCursor* cursor, const TQString& catalogue, const TQString& schema,
                                         const TQString& table, const TQString& kinds) {
  // The last argument stands where SQLTables takes its list of table types, such as TABLE,VIEW.
  return Run(cursor, [&] { cursor->QueryCatalogue(SQLTables, catalogue, schema, table, kinds); });
}

TQSuccess SQLHUBWrapper_CursorExecColumns(TQSqlDriverCursor* cursor, const TQString& catalogue, const TQString& schema,
                                          const TQString& table, const TQString& column) {
  return Run(cursor, [&] { cursor->QueryCatalogue(SQLColumns, catalogue, schema, table, column); });
}

TQSuccess SQLHUBWrapper_CursorExecProcedures(TQSqlDriverCursor* cursor, const TQString& catalogue,
                                             const TQString& schema, const TQString& procedure) {
  return Run(cursor, [&] { cursor->QueryCatalogue(SQLProcedures, catalogue, schema, procedure); });
}

TQSuccess SQLHUBWrapper_CursorExecProcedureColumns(TQSqlDriverCursor* cursor, const TQString& catalogue,
                                                   const TQString& schema, const TQString& procedure,
                                                   const TQString& column) {
  return Run(cursor, [&] { cursor->QueryCatalogue(SQLProcedureColumns, catalogue, schema, procedure, column); });
}

TQSuccess SQLHUBWrapper_CursorExecPrimaryKeys(TQSqlDriverCursor* cursor, const TQString& catalogue,
                                              const TQString& schema, const TQString& table) {
  return Run(cursor, [&] { cursor->QueryCatalogue(SQLPrimaryKeys, catalogue, schema, table); });
}

TQSuccess SQLHUBWrapper_CursorExecForeignKeys(TQSqlDriverCursor* cursor, const TQString& primary_catalogue,
                                              const TQString& primary_schema, const TQString& primary_table,
                                              const TQString& foreign_catalogue, const TQString& foreign_schema,
                                              const TQString& foreign_table) {
  return Run(cursor, [&] {
    // The primary key's side comes first, as in ODBC's SQLForeignKeys. Swapping the two groups
    // would still compile, as all six are strings, but would ask for the opposite relation.
    cursor->QueryCatalogue(SQLForeignKeys, primary_catalogue, primary_schema, primary_table, foreign_catalogue,
                           foreign_schema, foreign_table);
  });
}

TQSuccess SQLHUBWrapper_CursorGetRDBMSDate(TQSqlDriverCursor* cursor, TQSqlTimestamp& now) {
  // Like the other outputs set by assignment, now changes only when the call succeeds.
  return Run(cursor, [&] { now = cursor->ReadDatabaseClock(); });
}
