#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "conversions.h"
#include "handle.h"
#include "sqlhub/types.h"

namespace tq::odbc {

// A result column and the caller's arrays for it. Text and bytes are received right there; numbers and dates in a
// block of texts, from which they are read.
class BoundColumn {
 public:
  BoundColumn(SqlBufferType type, void* values, TQSqlLength capacity, TQSqlLength* lengths);

  void Bind(const Handle& statement, uint16_t number, size_t rows_per_fetch);
  // Turns what a fetch has left into the caller's values. False when one of them is cut. When one cannot be converted,
  // the row has its number within the fetch. Tells note_changed the row of each text that the lacking characters have
  // changed.
  bool Convert(size_t row_count, size_t& row, Lacking lacking, const std::function<void(size_t row)>& note_changed);

 private:
  SqlBufferType type_;
  char* values_;
  TQSqlLength capacity_;
  TQSqlLength* lengths_;
  std::vector<char> texts_;
};

}  // namespace tq::odbc
