#pragma once

#include <cstdint>

#include "corekit/string.h"
#include "corekit/success.h"
#include "os/export.h"
#include "sqlhub/types.h"

// The entry points of a network-layer driver: a library that the SQL manager loads by name. docs/drivers.md says how to
// write and install one. A driver defines those that it supports, and a call of any other fails.
//
// Texts are code page 1252 in both directions; a character that does not fit is an error, of the state
// kSqlStateLackingCharacter, unless a cursor has SqlCursorOption::NearestCharacters. Columns, parameters and rows
// count from 1. No exception may leave an entry point, and no password may appear in an error text.
//
// Different connections are used by different threads at once. A connection and its cursors are used by one thread at
// a time, though not always the same one; only BreakCursor comes while another call is under way.

class TQInArchive;
class TQOutArchive;
class TQSqlConnection;
struct TQConnectionOptions;

namespace tq::widgets {
class Window;
}

// The handles. Each driver defines these for itself.
struct TQSqlDriverLayer;
struct TQSqlDriverConnection;
struct TQSqlDriverCursor;

// The names are C's so that they can be looked up. Both sides are C++.
#ifdef __clang__
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wreturn-type-c-linkage"
#endif

extern "C" {

// The layer. All four are required.

// The name is that of the layer's "Access Drivers" section, and one library may serve several. Null on failure.
TQ_EXPORT TQSqlDriverLayer* SQLHUBWrapper_CreateNetworkLayer(const TQString& name);
// Follows the creation at once. After a failure the layer is only deleted.
TQ_EXPORT TQSuccess SQLHUBWrapper_InitNetworkLayer(TQSqlDriverLayer* layer);
// The last user has gone. It is not called for a layer that is still loaded when the last manager is destroyed.
TQ_EXPORT TQSuccess SQLHUBWrapper_FreeNetworkLayer(TQSqlDriverLayer* layer);
// Comes after the deletion of all its connections.
TQ_EXPORT TQSuccess SQLHUBWrapper_DeleteNetworkLayer(TQSqlDriverLayer* layer);

// Connections. The first four are required for connecting.

// Does not connect. The owner outlives the handle and may be called from within the entry points: a driver that finds
// the server gone sets the owner's idle time-out to 0, so that the dead connection is not pooled. Null on failure.
TQ_EXPORT TQSqlDriverConnection* SQLHUBWrapper_CreateConnection(TQSqlDriverLayer* layer, TQSqlConnection* owner);
// Connects with the login text, the parameter text and the options that have been set. kSqlWarning counts as connected.
TQ_EXPORT TQSuccess SQLHUBWrapper_Connect(TQSqlDriverConnection* connection);
// Rolls back what has not been committed. Cursors may still be open: from here on every call on them fails, FreeCursor
// included, until they have been closed and opened again. The handle may connect again.
TQ_EXPORT TQSuccess SQLHUBWrapper_Disconnect(TQSqlDriverConnection* connection);
// Comes after the deletion of all its cursors, and after Disconnect.
TQ_EXPORT TQSuccess SQLHUBWrapper_DeleteConnection(TQSqlDriverConnection* connection);

// Hands out the next error or warning that the connection's last operation left, and fails when there is none. The
// state has five characters, as in SQL; the text and the number are the database's own.
TQ_EXPORT TQSuccess SQLHUBWrapper_GetConnectionError(TQSqlDriverConnection* connection, TQString& state, TQString& text,
                                                     int32_t& number);
TQ_EXPORT TQSuccess SQLHUBWrapper_TransactionConnection(TQSqlDriverConnection* connection, SqlTransactionEnd end);

// The login text is the connect string. The pool matches connections on it, so it must come back byte for byte; setting
// it should not fail, since Connect can say what is wrong with it. Both texts take effect at the next Connect.
TQ_EXPORT TQSuccess SQLHUBWrapper_SetLoginConnection(TQSqlDriverConnection* connection, const TQString& login);
TQ_EXPORT TQSuccess SQLHUBWrapper_GetLoginConnection(TQSqlDriverConnection* connection, TQString& login);
// The parameter text holds the driver's own settings.
TQ_EXPORT TQSuccess SQLHUBWrapper_SetParamConnection(TQSqlDriverConnection* connection, const TQString& parameters);
TQ_EXPORT TQSuccess SQLHUBWrapper_GetParamConnection(TQSqlDriverConnection* connection, TQString& parameters);
// Write and read those two texts, the login text scrambled.
TQ_EXPORT TQSuccess SQLHUBWrapper_SaveConnection(TQSqlDriverConnection* connection, TQOutArchive* archive);
TQ_EXPORT TQSuccess SQLHUBWrapper_LoadConnection(TQSqlDriverConnection* connection, TQInArchive* archive);

// Lets the user edit the two texts in a modal dialog, and choose the connection's name, RDBMS and kind, which
// GetInfoConnection then answers. Succeeds when the user confirms: the new texts are then handed out, and are the
// connection's own. Otherwise nothing changes. The parent may be null, and an output may be the same object as its
// input.
TQ_EXPORT TQSuccess SQLHUBWrapper_SetUpConnection(TQSqlDriverConnection* connection, tq::widgets::Window* parent,
                                                  const TQString& login, TQString& new_login,
                                                  const TQString& parameters, TQString& new_parameters,
                                                  const TQConnectionOptions& options);

// Options may be set before connecting, and last as long as the handle. An unknown option or item fails.
TQ_EXPORT TQSuccess SQLHUBWrapper_SetOption1Connection(TQSqlDriverConnection* connection, SqlConnectionOption option,
                                                       intptr_t value);
TQ_EXPORT TQSuccess SQLHUBWrapper_GetOption1Connection(TQSqlDriverConnection* connection, SqlConnectionOption option,
                                                       intptr_t& value);
TQ_EXPORT TQSuccess SQLHUBWrapper_SetOption2Connection(TQSqlDriverConnection* connection,
                                                       SqlConnectionTextOption option, const TQString& value);
TQ_EXPORT TQSuccess SQLHUBWrapper_GetOption2Connection(TQSqlDriverConnection* connection,
                                                       SqlConnectionTextOption option, TQString& value);
TQ_EXPORT TQSuccess SQLHUBWrapper_GetInfoConnection(TQSqlDriverConnection* connection, SqlInfo item, TQString& value);

// Gives the sink the variables that statements may use, such as the user's name. Never a password.
TQ_EXPORT TQSuccess SQLHUBWrapper_FillVarServerConnection(TQSqlDriverConnection* connection,
                                                          TQSqlVariableSink& variables);
// Turns a text into a string literal of the database, quotes included. Fails when that would be too long.
TQ_EXPORT TQSuccess SQLHUBWrapper_QuoteValue(TQSqlDriverConnection* connection, TQString& value);

// Cursors. The first five are required for opening one.

// Null on failure. The handle outlasts disconnects.
TQ_EXPORT TQSqlDriverCursor* SQLHUBWrapper_CreateCursor(TQSqlDriverConnection* connection);
// Makes the cursor ready for a statement, with no bindings and the first options. kSqlWarning counts as opened.
TQ_EXPORT TQSuccess SQLHUBWrapper_OpenCursor(TQSqlDriverCursor* cursor);
// Gives up the statement with all that belongs to it. May come for a cursor that is not open.
TQ_EXPORT TQSuccess SQLHUBWrapper_CloseCursor(TQSqlDriverCursor* cursor);
// Puts the next rows, at most SqlCursorOption::RowsPerFetch of them, straight into the bound buffers. kSqlNoData, with
// no rows, after the last. kSqlWarning when the rows are there but some length is kSqlCut; a value that cannot be
// converted is a failure.
TQ_EXPORT TQSuccess SQLHUBWrapper_FetchCursor(TQSqlDriverCursor* cursor, uint32_t& row_count);
// The cursor may still be open.
TQ_EXPORT TQSuccess SQLHUBWrapper_DeleteCursor(TQSqlDriverCursor* cursor);

// The cursor stays open.
TQ_EXPORT TQSuccess SQLHUBWrapper_FreeCursor(TQSqlDriverCursor* cursor, SqlFree what);
// Makes the execution or fetch that another thread is in fail soon. It may come at any moment of the handle's life.
TQ_EXPORT TQSuccess SQLHUBWrapper_BreakCursor(TQSqlDriverCursor* cursor);
// Like GetConnectionError, for the cursor's last operation.
TQ_EXPORT TQSuccess SQLHUBWrapper_GetCursorError(TQSqlDriverCursor* cursor, TQString& state, TQString& text,
                                                 int32_t& number);

// Statements mark their parameters with "?". An execution drops what is left of the previous one's results, and it
// succeeds also when it changes no row or leaves a warning.
TQ_EXPORT TQSuccess SQLHUBWrapper_ExecDirectCursor(TQSqlDriverCursor* cursor, const TQString& statement);
TQ_EXPORT TQSuccess SQLHUBWrapper_CursorPrepare(TQSqlDriverCursor* cursor, const TQString& statement);
// Executes the prepared statement, as often as wanted.
TQ_EXPORT TQSuccess SQLHUBWrapper_ExecCursor(TQSqlDriverCursor* cursor);
// The buffer and the length are read at each execution, and written by it for an output; they must last while they are
// bound. The length matters for texts, bytes and kSqlNull, and may be null for other types. The size and the scale are
// those of CursorDescribeCol, or 0 to leave them to the driver.
TQ_EXPORT TQSuccess SQLHUBWrapper_CursorBindParameter(TQSqlDriverCursor* cursor, uint16_t parameter,
                                                      SqlDirection direction, SqlBufferType buffer_type,
                                                      SqlDataType type, uint32_t size, int16_t scale, void* buffer,
                                                      TQSqlLength capacity, TQSqlLength* length);
// The rows that the last execution changed; -1 when that is not known.
TQ_EXPORT TQSuccess SQLHUBWrapper_CursorRowCount(TQSqlDriverCursor* cursor, int64_t& count);
// Goes on to the statement's next result; kSqlNoData when there is none.
TQ_EXPORT TQSuccess SQLHUBWrapper_CursorMoreResults(TQSqlDriverCursor* cursor);

// 0 for a statement that gives no rows.
TQ_EXPORT TQSuccess SQLHUBWrapper_CursorNumResultCols(TQSqlDriverCursor* cursor, uint16_t& count);
// The size is in characters, bytes or digits, and 0 when it is not known. Not every database holds its values to it.
TQ_EXPORT TQSuccess SQLHUBWrapper_CursorDescribeCol(TQSqlDriverCursor* cursor, uint16_t column, TQString& name,
                                                    SqlDataType& type, uint32_t& size, int16_t& scale,
                                                    SqlNullability& nullability);
// Writes the text and a NUL. kSqlWarning, with the length kSqlCut, when they do not fit.
TQ_EXPORT TQSuccess SQLHUBWrapper_CursorColAttributes1(TQSqlDriverCursor* cursor, uint16_t column,
                                                       SqlColumnText attribute, char* text, TQSqlLength capacity,
                                                       TQSqlLength& length);
TQ_EXPORT TQSuccess SQLHUBWrapper_CursorColAttributes2(TQSqlDriverCursor* cursor, uint16_t column,
                                                       SqlColumnNumber attribute, int64_t& value);

// Binds a column to two arrays with an element for each row of a fetch: the values, `capacity` bytes each, and their
// lengths. Both must last while they are bound. Null values unbind the column.
TQ_EXPORT TQSuccess SQLHUBWrapper_CursorBindCol(TQSqlDriverCursor* cursor, uint16_t column, SqlBufferType type,
                                                void* values, TQSqlLength capacity, TQSqlLength* lengths);
// Chooses the row of the last fetch that CursorGetData reads. After a fetch it is the first.
TQ_EXPORT TQSuccess SQLHUBWrapper_CursorSetPos(TQSqlDriverCursor* cursor, uint32_t row);
// Reads one value of that row, however long. Text and bytes come in pieces: the length is that of this piece, and the
// result is kSqlWarning for as long as a further call has more. The capacity for a text is at least 8.
//
// Every database allows this for the columns after the last bound one, in their order, with one row per fetch. Where it
// allows more, this is also the way to read a value that a fetch has cut.
TQ_EXPORT TQSuccess SQLHUBWrapper_CursorGetData(TQSqlDriverCursor* cursor, uint16_t column, SqlBufferType type,
                                                void* buffer, TQSqlLength capacity, TQSqlLength& length);

TQ_EXPORT TQSuccess SQLHUBWrapper_CursorSetOption1(TQSqlDriverCursor* cursor, SqlCursorOption option, intptr_t value);
TQ_EXPORT TQSuccess SQLHUBWrapper_CursorGetOption1(TQSqlDriverCursor* cursor, SqlCursorOption option, intptr_t& value);
TQ_EXPORT TQSuccess SQLHUBWrapper_CursorSetOption2(TQSqlDriverCursor* cursor, SqlCursorTextOption option,
                                                   const TQString& value);
TQ_EXPORT TQSuccess SQLHUBWrapper_CursorGetOption2(TQSqlDriverCursor* cursor, SqlCursorTextOption option,
                                                   TQString& value);

// The catalogue. Each call leaves a result to fetch, whose columns sqlhub/catalogue.h names. An empty argument selects
// everything. In the first four, all names but the catalogue's are patterns, as after LIKE.

// The kinds are separated by commas: "TABLE,VIEW".
TQ_EXPORT TQSuccess SQLHUBWrapper_CursorExecTables(TQSqlDriverCursor* cursor, const TQString& catalogue,
                                                   const TQString& schema, const TQString& table,
                                                   const TQString& kinds);
TQ_EXPORT TQSuccess SQLHUBWrapper_CursorExecColumns(TQSqlDriverCursor* cursor, const TQString& catalogue,
                                                    const TQString& schema, const TQString& table,
                                                    const TQString& column);
TQ_EXPORT TQSuccess SQLHUBWrapper_CursorExecProcedures(TQSqlDriverCursor* cursor, const TQString& catalogue,
                                                       const TQString& schema, const TQString& procedure);
TQ_EXPORT TQSuccess SQLHUBWrapper_CursorExecProcedureColumns(TQSqlDriverCursor* cursor, const TQString& catalogue,
                                                             const TQString& schema, const TQString& procedure,
                                                             const TQString& column);
// The table must be named.
TQ_EXPORT TQSuccess SQLHUBWrapper_CursorExecPrimaryKeys(TQSqlDriverCursor* cursor, const TQString& catalogue,
                                                        const TQString& schema, const TQString& table);
// The keys by which the foreign table refers to the primary one. At least one of the two must be named.
TQ_EXPORT TQSuccess SQLHUBWrapper_CursorExecForeignKeys(TQSqlDriverCursor* cursor, const TQString& primary_catalogue,
                                                        const TQString& primary_schema, const TQString& primary_table,
                                                        const TQString& foreign_catalogue,
                                                        const TQString& foreign_schema, const TQString& foreign_table);

// The database's local date and time. The cursor's own statement and bindings stay as they are.
TQ_EXPORT TQSuccess SQLHUBWrapper_CursorGetRDBMSDate(TQSqlDriverCursor* cursor, TQSqlTimestamp& now);

}  // extern "C"

#ifdef __clang__
#pragma clang diagnostic pop
#endif
