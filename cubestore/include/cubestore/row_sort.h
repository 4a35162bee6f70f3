#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "cubestore/frame.h"

// Sorting and comparing rows by their numbers. No cell ever moves, and every column is borrowed.

struct TQRowSortKey {
  char direction = TQSortKey::kAscending;
  const TQColumn* column = nullptr;
};

// Puts the rows in the order of the keys, each by its column's CompareRows. Rows that tie on all of them end in no
// particular order. The rows are trusted to be in the order of the first `presorted` keys already.
TQ_EXPORT TQSuccess TQSortRows(std::span<uint32_t> rows, std::span<const TQRowSortKey> keys, size_t presorted = 0);
// The same with nothing but calls of CompareRows: far slower on many rows, but it needs no memory.
TQ_EXPORT void TQSortRowsByComparison(std::span<uint32_t> rows, std::span<const TQRowSortKey> keys,
                                      size_t presorted = 0);

// A column of one frame, and the column of another that it is compared with.
struct TQColumnPair {
  const TQColumn* first = nullptr;
  const TQColumn* second = nullptr;
};

enum class PairSide { First, Second };

// These three answer -1, 0 or 1, by the first pair that does not tie.

// A row of the first frame against one of the second, in the order of values, which ignores case.
TQ_EXPORT int TQCompareRowPairs(std::span<const TQColumnPair> pairs, int32_t first_row, int32_t second_row);
// The same for the rows that two index columns hold at these positions.
TQ_EXPORT int TQCompareRowPairsIndexed(std::span<const TQColumnPair> pairs, TQColumnPair indexes,
                                       int32_t first_position, int32_t second_position);
// Two rows of one frame, by CompareRows.
TQ_EXPORT int TQCompareRowsOneSide(std::span<const TQColumnPair> pairs, int32_t a, int32_t b, PairSide side);

TQ_EXPORT bool TQIsEmptyAt(const TQColumn& column, int32_t row);
// True for no columns.
TQ_EXPORT bool TQAreAllEmptyAt(std::span<const TQColumn* const> columns, int32_t row);
