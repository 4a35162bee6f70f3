#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "conversions.h"
#include "handle.h"
#include "sqlhub/types.h"

namespace tq::odbc {

// The texts of a column that Lacking::TakeNearest has changed. A row is counted once, however often it is read.
class ChangedTexts {
 public:
  void Note(size_t row) {
    if (count_ != 0 && row == last_row_) return;
    if (count_++ == 0) first_row_ = row;
    last_row_ = row;
  }

  int64_t GetCount() const { return count_; }
  size_t GetFirstRow() const { return first_row_; }

 private:
  int64_t count_ = 0;
  size_t first_row_ = 0;
  size_t last_row_ = 0;
};

// A result column and the caller's arrays for it. Text and bytes are received right there; numbers and dates in a
// block of texts, from which they are read.
class BoundColumn {
 public:
  BoundColumn(SqlBufferType type, void* values, TQSqlLength capacity, TQSqlLength* lengths);

  void Bind(const Handle& statement, uint16_t number, size_t rows_per_fetch);
  // Turns what a fetch has left into the caller's values. False when one of them is cut. When one cannot be converted,
  // the row has its number within the fetch. The changes note rows by their number in the result, which for the first
  // of the fetch is first_row.
  bool Convert(size_t row_count, size_t& row, Lacking lacking, ChangedTexts& changes, size_t first_row);

 private:
  SqlBufferType type_;
  char* values_;
  TQSqlLength capacity_;
  TQSqlLength* lengths_;
  std::vector<char> texts_;
};

}  // namespace tq::odbc
