/*
 * Picks a way to sort rows by their keys and returns the result as a new list. SortRows goes from
 * the special cases to the general one: keys already served, few rows, indexes, digits or
 * counting, and at last a radix sort. AreRowsSorted tests an order that is merely claimed, and
 * GroupRows sorts a whole frame for callers that want its groups of equal rows.
 */
#include <utility>

#include "operators/comparison_sort.h"
#include "operators/counting_sorts.h"
#include "operators/digit_sort.h"
#include "operators/row_groups.h"

namespace tq {

RowList ListRows(TQRows rows) {
  RowList list(rows.GetSize());
  rows.ForEach([&](size_t position, uint32_t row) { list[position] = row; });
  return list;
}

RowList SortRows(TQRows rows, std::span<const TQRowSortKey> keys, size_t presorted) {
  if (presorted >= keys.size()) return ListRows(rows);
  if (rows.GetSize() <= kMostRowsForInsertion) {
    RowList list = ListRows(rows);
    TQSortRowsByComparison(list, keys, presorted);
    return list;
  }
  if (RowList sorted; presorted == 0 && SortByIndexes(keys, rows, sorted)) return sorted;
  // A key whose codes take two levels goes by its digits from enough rows on: straight from its cells where it can.
  const bool is_for_digits = presorted == 0 && rows.GetSize() >= kFewestRowsForDigits;
  if (is_for_digits && keys.size() == 1) {
    const size_t count = rows.GetSize();
    // No codes here means that this key cannot be read that way, and the general path below takes
    // over.
    if (os::LargeArray<uint64_t> codes = ReadWideCodes(keys.front(), rows, CountDigitSortWords(count));
        !codes.empty()) {
      return SortByDigits(std::move(codes), count, rows);
    }
  }
  const KeyCodes codes(keys.subspan(presorted), rows);
  if (RowList sorted; presorted == 0 && SortByCounting(codes.GetLevels(), rows, sorted)) return sorted;
  if (is_for_digits && codes.GetLevels().size() == 2) return SortByDigits(codes.GetLevels(), rows);
  // With presorted keys the codes cover only the remaining ones, and each run of rows equal in the
  // presorted keys is sorted within its own bounds.
  SortedItems sorted = presorted == 0 ? RadixSort(codes, rows.GetSize())
                                      : RadixSortRuns(codes, FindRunLasts(rows, keys.first(presorted)));
  // The radix sorts yield positions within rows: for rows 7, 3, 9 the item 2 becomes row 9.
  for (uint32_t& item : sorted.items) item = rows[item];
  return std::move(sorted.items);
}

bool AreRowsSorted(TQRows rows, std::span<const TQRowSortKey> keys) {
  const KeyCodes codes(keys, rows);
  for (size_t position = 1; position < rows.GetSize(); ++position) {
    if (codes.IsBefore(position, position - 1)) return false;
  }
  return true;
}

SortedItems GroupRows(int32_t row_count, std::span<const TQRowSortKey> keys) {
  // The range starts at 0, so positions are row numbers already and need no mapping back.
  const TQRows rows = TQRows::Range(0, row_count);
  return RadixSort(KeyCodes(keys, rows), rows.GetSize());
}

}  // namespace tq
