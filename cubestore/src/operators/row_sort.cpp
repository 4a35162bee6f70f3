/*
 * Sorts and compares rows by key columns for callers that hold plain row numbers. TQSortRows goes
 * through tq::SortRows and falls back on TQSortRowsByComparison when memory runs out. SortRows
 * itself calls that same function for short lists, so it must not call back into SortRows. The
 * comparisons of column pairs stop at the first difference and keep no state.
 */
#include "cubestore/row_sort.h"

#include <algorithm>
#include <new>

#include "columns/column_base.h"
#include "operators/comparison_sort.h"
#include "operators/row_groups.h"

namespace {

int CompareByKeys(std::span<const TQRowSortKey> keys, uint32_t a, uint32_t b) {
  for (const TQRowSortKey& key : keys) {
    const int order = key.column->CompareRows(static_cast<int32_t>(a), static_cast<int32_t>(b));
    if (order != 0) return key.direction == TQSortKey::kAscending ? order : -order;
  }
  return 0;
}

TQValue ReadValue(const TQColumn& column, int32_t row) {
  TQValue value;
  column.GetValue(row, value);
  return value;
}

// A cell without a row number leads to a row that is not there.
int32_t ReadRow(const TQColumn& index, int32_t position) {
  int32_t row = 0;
  return index.GetLong(position, row).IsSuccess() ? row : -1;
}

}  // namespace

// The rows must already be in the order of the first presorted keys. The sorted list is complete
// before it is copied back, so a failed allocation finds the rows still in that order, and the
// comparison sort can start from them.
TQSuccess TQSortRows(std::span<uint32_t> rows, std::span<const TQRowSortKey> keys, size_t presorted) {
  try {
    std::ranges::copy(tq::SortRows(TQRows::List(rows), keys, presorted), rows.begin());
  } catch (const std::bad_alloc&) {
    TQSortRowsByComparison(rows, keys, presorted);
  }
  return TQSuccess::Ok();
}

void TQSortRowsByComparison(std::span<uint32_t> rows, std::span<const TQRowSortKey> keys, size_t presorted) {
  if (presorted >= keys.size()) return;
  const auto differ = [&](uint32_t a, uint32_t b) { return CompareByKeys(keys.first(presorted), a, b) != 0; };
  const tq::ComparisonSort sort(
      [&](uint32_t a, uint32_t b) { return CompareByKeys(keys.subspan(presorted), a, b) < 0; });
  while (!rows.empty()) {
    // With presorted cells 1, 1, 2 the search stops at the second row, the last of its run, hence
    // the + 1 for a run of two. With nothing presorted no two rows differ, and the whole list is
    // one run.
    const auto last = std::ranges::adjacent_find(rows, differ);
    const std::span run(rows.begin(), last == rows.end() ? last : last + 1);
    sort.Sort(run);
    rows = rows.subspan(run.size());
  }
}

int TQCompareRowPairs(std::span<const TQColumnPair> pairs, int32_t first_row, int32_t second_row) {
  for (const TQColumnPair& pair : pairs) {
    const int order = tq::CompareValues(ReadValue(*pair.first, first_row), ReadValue(*pair.second, second_row));
    if (order != 0) return order;
  }
  return 0;
}

// Each side goes through its own index first. A position whose index cell cannot be read compares
// as row -1 in each column of that side.
int TQCompareRowPairsIndexed(std::span<const TQColumnPair> pairs, TQColumnPair indexes, int32_t first_position,
                             int32_t second_position) {
  return TQCompareRowPairs(pairs, ReadRow(*indexes.first, first_position), ReadRow(*indexes.second, second_position));
}

int TQCompareRowsOneSide(std::span<const TQColumnPair> pairs, int32_t a, int32_t b, PairSide side) {
  for (const TQColumnPair& pair : pairs) {
    if (const int order = (side == PairSide::First ? pair.first : pair.second)->CompareRows(a, b)) return order;
  }
  return 0;
}

bool TQIsEmptyAt(const TQColumn& column, int32_t row) { return ReadValue(column, row).IsEmpty(); }

// True when there are no columns.
bool TQAreAllEmptyAt(std::span<const TQColumn* const> columns, int32_t row) {
  return std::ranges::all_of(columns, [&](const TQColumn* column) { return TQIsEmptyAt(*column, row); });
}
