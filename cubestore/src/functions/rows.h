#pragma once

#include <cstdint>
#include <optional>

#include "tqldb/value.h"

namespace tq {

// The row that an argument names: an integer, or a double cut toward zero. It may lie outside any frame.
inline std::optional<int32_t> ToRow(const TQValue& argument) {
  int32_t row = 0;
  return argument.IsNumber() && argument.GetLong(row).IsSuccess() ? std::optional(row) : std::nullopt;
}

// The first of the rows from 0 up to `end` that is not before what is looked for, or else `end`.
int32_t Bisect(int32_t end, auto is_before) {
  int32_t low = 0;
  while (low < end) {
    const int32_t middle = low + (end - low) / 2;
    if (is_before(middle)) {
      low = middle + 1;
    } else {
      end = middle;
    }
  }
  return low;
}

}  // namespace tq
