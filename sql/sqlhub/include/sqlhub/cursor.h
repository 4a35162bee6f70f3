#pragma once

#include <cstdint>

#include "corekit/first.h"
#include "sqlhub/types.h"

class TQString;
class TQTime;
class TQTimeZone;

// One statement on a connection. It comes from the SQL manager and goes back to it, before its connection does.
//
//   int32_t ids[kRows];
//   TQSqlLength lengths[kRows];
//   if (!TQSqlIsDone(cursor->Open()) || !cursor->ExecDirect("select id from sales") ||
//       !cursor->SetOption1(SqlCursorOption::RowsPerFetch, kRows) ||
//       !cursor->BindCol(1, SqlBufferType::Int32, ids, sizeof(int32_t), lengths)) return Report(*cursor);
//   uint32_t count = 0;
//   TQSuccess fetched;
//   while ((fetched = cursor->Fetch(count)).IsSuccess()) Use(ids, lengths, count);
//   if (!fetched.IsThirdState()) return Report(*cursor);
//
// An operation without a comment is the driver's entry point of that name, which sqlhub/driver.h describes. It fails
// when the driver lacks it, and before the first Open.
class TQ_EXPORT TQSqlCursor : public TQFirst {
 public:
  virtual TQSuccess GetError(TQString& state, TQString& text, int32_t& number) = 0;

  virtual TQSuccess ExecTables(const TQString& catalogue, const TQString& schema, const TQString& table,
                               const TQString& kinds) = 0;
  virtual TQSuccess ExecColumns(const TQString& catalogue, const TQString& schema, const TQString& table,
                                const TQString& column) = 0;
  virtual TQSuccess ExecProcedures(const TQString& catalogue, const TQString& schema, const TQString& procedure) = 0;
  virtual TQSuccess ExecProcedureColumns(const TQString& catalogue, const TQString& schema, const TQString& procedure,
                                         const TQString& column) = 0;
  virtual TQSuccess ExecPrimaryKeys(const TQString& catalogue, const TQString& schema, const TQString& table) = 0;
  virtual TQSuccess ExecForeignKeys(const TQString& primary_catalogue, const TQString& primary_schema,
                                    const TQString& primary_table, const TQString& foreign_catalogue,
                                    const TQString& foreign_schema, const TQString& foreign_table) = 0;

  // Opened when TQSqlIsDone(result), and then as good as new. Fails unless the connection is connected.
  virtual TQSuccess Open() = 0;
  virtual TQSuccess Free(SqlFree what) = 0;
  // When the connection has an idle time-out, the driver's cursor stays open for the next Open.
  virtual TQSuccess Close() = 0;

  virtual TQSuccess Prepare(const TQString& statement) = 0;
  virtual TQSuccess ExecDirect(const TQString& statement) = 0;
  virtual TQSuccess Exec() = 0;
  virtual TQSuccess BindCol(uint16_t column, SqlBufferType type, void* values, TQSqlLength capacity,
                            TQSqlLength* lengths) = 0;
  virtual TQSuccess DescribeCol(uint16_t column, TQString& name, SqlDataType& type, uint32_t& size, int16_t& scale,
                                SqlNullability& nullability) = 0;
  virtual TQSuccess Fetch(uint32_t& row_count) = 0;
  virtual TQSuccess MoreResults() = 0;
  virtual TQSuccess SetPos(uint32_t row) = 0;
  virtual TQSuccess GetData(uint16_t column, SqlBufferType type, void* buffer, TQSqlLength capacity,
                            TQSqlLength& length) = 0;
  virtual TQSuccess NumResultCols(uint16_t& count) = 0;
  virtual TQSuccess RowCount(int64_t& count) = 0;
  virtual TQSuccess ColAttributes2(uint16_t column, SqlColumnNumber attribute, int64_t& value) = 0;
  virtual TQSuccess ColAttributes1(uint16_t column, SqlColumnText attribute, char* text, TQSqlLength capacity,
                                   TQSqlLength& length) = 0;
  virtual TQSuccess SetOption2(SqlCursorTextOption option, const TQString& value) = 0;
  virtual TQSuccess SetOption1(SqlCursorOption option, intptr_t value) = 0;
  virtual TQSuccess GetOption2(SqlCursorTextOption option, TQString& value) = 0;
  virtual TQSuccess GetOption1(SqlCursorOption option, intptr_t& value) = 0;
  virtual TQSuccess BindParameter(uint16_t parameter, SqlDirection direction, SqlBufferType buffer_type,
                                  SqlDataType type, uint32_t size, int16_t scale, void* buffer, TQSqlLength capacity,
                                  TQSqlLength* length) = 0;

  // Cancels what the cursor is doing. Unlike everything else, any thread may call it until the cursor is released.
  virtual TQSuccess Break() = 0;
  // The database's clock, read as local time in the zone. A failure leaves the time as it is.
  virtual TQSuccess GetRdbmsDate(TQTime& time, const TQTimeZone* zone) = 0;
  // The connection's.
  virtual TQSuccess QuoteValue(TQString& value) = 0;

 protected:
  ~TQSqlCursor() override = default;
};
