#pragma once

#include <cstddef>
#include <span>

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

// How many rows ahead a walk through a list asks for the memory of a row: enough for the waits of many rows to
// overlap, and few enough that what comes early is still in the first cache when it is used.
inline constexpr size_t kRowsAhead = 32;

// Calls visit(position, row) for each row, as TQRows::ForEach does. The rows of a list may lie anywhere among the
// cells, so the cell of each one is asked for while the rows before it are visited.
template <class Cell, class Visit>
void ForEachRowFetching(TQRows rows, std::span<const Cell> cells, Visit visit) {
  if (!rows.IsList()) return rows.ForEach(visit);
  const size_t size = rows.GetSize();
  size_t position = 0;
  for (; position + kRowsAhead < size; ++position) {
    if (const uint32_t ahead = rows[position + kRowsAhead]; ahead < cells.size()) __builtin_prefetch(&cells[ahead]);
    visit(position, rows[position]);
  }
  for (; position < size; ++position) visit(position, rows[position]);
}

}  // namespace tq
