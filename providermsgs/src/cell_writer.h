#pragma once

#include <cstdint>
#include <string_view>

#include "cubestore/frame.h"
#include "sqlhub/types.h"
#include "utilkit/vorn_date.h"

namespace tq::providers {

// Adds a column to a frame, and fills it row after row with a database's values. Where a number would change on the way
// in, the column becomes one of a wider type.
//
// Every operation throws std::bad_alloc when the store has no room.
class CellWriter {
 public:
  CellWriter(TQFrame& frame, const TQString& name, SqlDataType type, uint32_t size, int16_t scale);

  const TQString& GetName() const { return spec_.name; }
  bool TakesTimestamps() const;

  void AddNull();
  void Add(std::string_view text);
  void Add(const TQSqlTimestamp& time);

 private:
  void AddCell(const TQValue& value);
  void MakeColumn(ColumnType type);
  void WidenTo(ColumnType type);

  TQFrame* frame_;
  bool is_decimal_;  // its texts are exact, and a double may round them
  TQColumnSpec spec_;
  TQColumn* column_ = nullptr;
  int32_t row_count_ = 0;
  TQVornDate today_{TQVornDate::CurrentDate(false)};  // for a time of day, which has no date of its own
};

}  // namespace tq::providers
