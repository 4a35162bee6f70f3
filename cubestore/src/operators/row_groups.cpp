/*
 * Sorts rows by keys and finds where neighbours tie. The keys become KeyCodes over the given rows,
 * and the radix sort orders item numbers, which are positions in those rows; they are turned back
 * into rows afterwards. SortRows uses FindRunLasts to sort only within the runs that an earlier
 * sort has left.
 */
#include "operators/row_groups.h"

#include <array>

#include "operators/comparison_sort.h"

namespace tq {

RowList ListRows(TQRows rows) {
  RowList list(rows.GetSize());
  rows.ForEach([&](size_t position, uint32_t row) { list[position] = row; });
  return list;
}

RowList SortRows(TQRows rows, std::span<const TQRowSortKey> keys, size_t presorted) {
  // No key is left to sort by, which also covers an empty list of keys.
  if (presorted >= keys.size()) return ListRows(rows);
  if (rows.GetSize() <= kMostRowsForInsertion) {
    RowList list = ListRows(rows);
    TQSortRowsByComparison(list, keys, presorted);
    return list;
  }
  const KeyCodes codes(keys.subspan(presorted), rows);
  // The rows must already be in order by the first presorted keys, since only rows that tie on
  // those are moved.
  SortedItems sorted = presorted == 0 ? RadixSort(codes, rows.GetSize())
                                      : RadixSortRuns(codes, FindRunLasts(rows, keys.first(presorted)));
  // With the rows 7, 3, item 1 becomes row 3.
  for (uint32_t& item : sorted.items) item = rows[item];
  return std::move(sorted.items);
}

bool AreRowsSorted(TQRows rows, std::span<const TQRowSortKey> keys) {
  const KeyCodes codes(keys, rows);
  // Rows that tie pass, and so do fewer than two rows.
  for (size_t position = 1; position < rows.GetSize(); ++position) {
    if (codes.IsBefore(position, position - 1)) return false;
  }
  return true;
}

SortedItems GroupRows(int32_t row_count, std::span<const TQRowSortKey> keys) {
  const TQRows rows = TQRows::Range(0, row_count);
  // The range starts at 0, so items and rows are the same numbers.
  return RadixSort(KeyCodes(keys, rows), rows.GetSize());
}

RowList FindRunLasts(TQRows rows, std::span<const TQRowSortKey> keys) {
  RowList lasts;
  ForEachSlice(rows, [&](size_t first, TQRows slice) {
    // The last row of a slice has its neighbour in the next.
    const TQRows neighbours = rows.Slice(first, slice.GetSize() + 1);
    const KeyCodes codes(keys, neighbours);
    std::array<bool, kRowsPerSlice> is_last{};
    for (const KeyCodes::Level& level : codes.GetLevels()) {
      // A difference on one level is enough to end a run.
      for (size_t i = 0; i + 1 < level.size(); ++i) is_last[i] |= level[i] != level[i + 1];
    }
    // Only the final slice has no neighbour after it, and its last row closes the last run. Keys
    // A, A, B, B, B give 1 and 4.
    if (neighbours.GetSize() == slice.GetSize()) is_last[slice.GetSize() - 1] = true;
    for (size_t i = 0; i < slice.GetSize(); ++i) {
      if (is_last[i]) lasts.push_back(static_cast<uint32_t>(first + i));
    }
  });
  return lasts;
}

// Both frames are sorted as one. That sort is stable, so in each group the rows of the first frame come first.
RowMatches::RowMatches(const ColumnPairs& pairs, TQRows first_rows, TQRows second_rows) {
  const size_t first_size = first_rows.GetSize();
  SortedItems sorted = RadixSort(KeyCodes(pairs, first_rows, second_rows), first_size + second_rows.GetSize());
  sorted.ForEachGroup([&](RowSpan items) {
    const auto in_first = std::ranges::count_if(items, [&](uint32_t item) { return item < first_size; });
    matches_.push_back({static_cast<uint32_t>(in_first), static_cast<uint32_t>(std::ssize(items) - in_first)});
  });
  rows_ = std::move(sorted.items);
  for (uint32_t& item : rows_) item = item < first_size ? first_rows[item] : second_rows[item - first_size];
}

}  // namespace tq
