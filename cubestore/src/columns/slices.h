#pragma once

#include <cstddef>

#include "cubestore/rows.h"

namespace tq {

// Few enough for a batch to stay in the processor's cache.
inline constexpr size_t kRowsPerSlice = 4096;

// Calls visit(position, slice) for one slice of the rows after another.
template <class Visit>
void ForEachSlice(TQRows rows, Visit visit) {
  for (size_t position = 0; position < rows.GetSize(); position += kRowsPerSlice) {
    visit(position, rows.Slice(position, kRowsPerSlice));
  }
}

}  // namespace tq
