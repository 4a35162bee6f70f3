/*
 * Implements the public cursor interface on top of the functions that one driver exports. A cursor
 * is bound for life to one connection and one table of entry points, and keeps the driver's own
 * cursor in handle_. The manager gets cursors through the connection's TakeCursor and gives them
 * back through its ReleaseCursor, and in_use_ can be switched both ways, so the object need not
 * end with its user. Only handle_ is atomic; the flags are plain and depend on the locks that
 * callers hold.
 */
#pragma once

#include <atomic>

#include "entry_points.h"
#include "sqlhub/cursor.h"
#include "tracing.h"

namespace tq {

// References are all this header needs, so the incomplete type is enough and connection.h stays
// out.
class Connection;

// Like its connection, a cursor keeps apart whether its user has it open and whether the driver has.
class Cursor final : public TQSqlCursor {
 public:
  // In use from the start.
  explicit Cursor(Connection& connection);
  ~Cursor() override;

  TQSuccess GetError(TQString& state, TQString& text, int32_t& number) override;
  // Each of the six catalogue queries has its own entry point, such as CursorExecTables.
  // EntryPoints::CanOpenCursor does not ask for them, so a driver may open cursors and still lack
  // these.
  TQSuccess ExecTables(const TQString& catalogue, const TQString& schema, const TQString& table,
                       const TQString& kinds) override;
  TQSuccess ExecColumns(const TQString& catalogue, const TQString& schema, const TQString& table,
                        const TQString& column) override;
  TQSuccess ExecProcedures(const TQString& catalogue, const TQString& schema, const TQString& procedure) override;
  TQSuccess ExecProcedureColumns(const TQString& catalogue, const TQString& schema, const TQString& procedure,
                                 const TQString& column) override;
  TQSuccess ExecPrimaryKeys(const TQString& catalogue, const TQString& schema, const TQString& table) override;
  TQSuccess ExecForeignKeys(const TQString& primary_catalogue, const TQString& primary_schema,
                            const TQString& primary_table, const TQString& foreign_catalogue,
                            const TQString& foreign_schema, const TQString& foreign_table) override;
  TQSuccess Open() override;
  TQSuccess Free(SqlFree what) override;
  TQSuccess Close() override;
  TQSuccess Prepare(const TQString& statement) override;
  TQSuccess ExecDirect(const TQString& statement) override;
  TQSuccess Exec() override;
  TQSuccess BindCol(uint16_t column, SqlBufferType type, void* values, TQSqlLength capacity,
                    TQSqlLength* lengths) override;
  TQSuccess DescribeCol(uint16_t column, TQString& name, SqlDataType& type, uint32_t& size, int16_t& scale,
                        SqlNullability& nullability) override;
  TQSuccess Fetch(uint32_t& row_count) override;
  TQSuccess MoreResults() override;
  TQSuccess SetPos(uint32_t row) override;
  TQSuccess GetData(uint16_t column, SqlBufferType type, void* buffer, TQSqlLength capacity,
                    TQSqlLength& length) override;
  TQSuccess NumResultCols(uint16_t& count) override;
  TQSuccess RowCount(int64_t& count) override;
  // Mind the digits: here 2 is the numeric variant and 1 the text one, while for the options below
  // 2 takes text and 1 takes an integer.
  TQSuccess ColAttributes2(uint16_t column, SqlColumnNumber attribute, int64_t& value) override;
  TQSuccess ColAttributes1(uint16_t column, SqlColumnText attribute, char* text, TQSqlLength capacity,
                           TQSqlLength& length) override;
  TQSuccess SetOption2(SqlCursorTextOption option, const TQString& value) override;
  TQSuccess SetOption1(SqlCursorOption option, intptr_t value) override;
  TQSuccess GetOption2(SqlCursorTextOption option, TQString& value) override;
  TQSuccess GetOption1(SqlCursorOption option, intptr_t& value) override;
  TQSuccess BindParameter(uint16_t parameter, SqlDirection direction, SqlBufferType buffer_type, SqlDataType type,
                          uint32_t size, int16_t scale, void* buffer, TQSqlLength capacity,
                          TQSqlLength* length) override;
  TQSuccess Break() override;
  TQSuccess GetRdbmsDate(TQTime& time, const TQTimeZone* zone) override;
  TQSuccess QuoteValue(TQString& value) override;

  // For the connection. The flag is guarded by the pool's lock, and closing needs the connection's guard.
  bool IsInUse() const { return in_use_; }
  void SetInUse(bool in_use) { in_use_ = in_use; }
  void CloseDriverCursor();

 private:
  // The arguments bind as lvalue references, so a literal or a temporary result has to be put in a
  // variable before it can be passed on.
  TQSuccess Call(auto* entry_point, auto&... arguments);
  TQSuccess OpenDriverCursor();
  void Trace(Text text, TraceLevel level = TraceLevel::Results) const;
  void Trace(const char* message, TraceLevel level = TraceLevel::Results) const;

  // Both references are fixed at construction, and what they refer to must outlive the cursor.
  Connection& connection_;
  const EntryPoints& driver_;
  std::atomic<TQSqlDriverCursor*> handle_ = nullptr;  // Break reads it from another thread
  // Starts as true so that a cursor just created for one caller does not look free to the next.
  bool in_use_ = true;
  bool open_ = false;
  bool driver_open_ = false;
};

}  // namespace tq
