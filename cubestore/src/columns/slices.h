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

// Where the cells take this much memory or more, most of those waits are for the memory itself. A walk then asks for
// each cell twice: into the second-level cache so many rows ahead, which keeps more requests in flight at once than
// the first-level cache can, and into the first a few rows before it is used; the last rows of a list go by the walk
// that asks once. Reading ten million cells of four bytes (40 MB) in a random order took a sixth less time so; over a
// million (4 MB), asking twice only took longer. The bound lies between the two, at half the third-level cache of the
// machine that was measured.
inline constexpr size_t kFewestBytesForTwoRequests = size_t{16} << 20;
inline constexpr size_t kRowsAheadIntoSecondCache = 64;
inline constexpr size_t kRowsAheadIntoFirstCache = 16;

// Calls visit(position, row) for each row, as TQRows::ForEach does. The rows of a list may lie anywhere among the
// cells, so the cell of each one is asked for while the rows before it are visited.
template <class Cell, class Visit>
void ForEachRowFetching(TQRows rows, std::span<const Cell> cells, Visit visit) {
  if (!rows.IsList()) return rows.ForEach(visit);
  const size_t size = rows.GetSize();
  // The cell of the row at a position, or null where the row has none.
  const auto cell_at = [&](size_t position) -> const Cell* {
    const uint32_t row = rows[position];
    return row < cells.size() ? &cells[row] : nullptr;
  };
  constexpr int kIntoFirstCache = 3;
  constexpr int kIntoSecondCache = 2;
  size_t position = 0;
  if (cells.size_bytes() >= kFewestBytesForTwoRequests) {
    for (; position + kRowsAheadIntoSecondCache < size; ++position) {
      if (const Cell* far = cell_at(position + kRowsAheadIntoSecondCache)) __builtin_prefetch(far, 0, kIntoSecondCache);
      if (const Cell* near = cell_at(position + kRowsAheadIntoFirstCache)) __builtin_prefetch(near, 0, kIntoFirstCache);
      visit(position, rows[position]);
    }
  }
  for (; position + kRowsAhead < size; ++position) {
    if (const Cell* ahead = cell_at(position + kRowsAhead)) __builtin_prefetch(ahead, 0, kIntoFirstCache);
    visit(position, rows[position]);
  }
  for (; position < size; ++position) visit(position, rows[position]);
}

}  // namespace tq
