#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "operators/key_codes.h"

// What the set operators ask about many rows at once. All of it throws when memory runs out.
namespace tq {

using RowList = std::vector<uint32_t>;
using RowSpan = std::span<const uint32_t>;

// Few enough for a batch to stay in the processor's cache.
inline constexpr size_t kRowsPerSlice = 4096;

// Calls visit(position, slice) for one slice of the rows after another.
template <class Visit>
void ForEachSlice(TQRows rows, Visit visit) {
  for (size_t position = 0; position < rows.GetSize(); position += kRowsPerSlice) {
    visit(position, rows.Slice(position, kRowsPerSlice));
  }
}

RowList ListRows(TQRows rows);

// The rows in the order that TQSortRows describes.
RowList SortRows(TQRows rows, std::span<const TQRowSortKey> keys, size_t presorted);
bool AreRowsSorted(TQRows rows, std::span<const TQRowSortKey> keys);
// The rows from 0 on, sorted, in groups that tie on the keys.
SortedItems GroupRows(int32_t row_count, std::span<const TQRowSortKey> keys);
// The last position of each run of neighbours that tie on the keys.
RowList FindRunLasts(TQRows rows, std::span<const TQRowSortKey> keys);

// The rows of two frames, grouped by their values in pairs of columns: the merge of the two.
class RowMatches {
 public:
  RowMatches(const ColumnPairs& pairs, TQRows first_rows, TQRows second_rows);

  // Calls visit(first_rows, second_rows) for each value that either frame has, in ascending order. The rows of a side
  // keep the order in which they were given.
  template <class Visit>
  void ForEach(Visit visit) const {
    const RowSpan rows = rows_;
    size_t first = 0;
    for (const Match& match : matches_) {
      visit(rows.subspan(first, match.first_count), rows.subspan(first + match.first_count, match.second_count));
      first += size_t{match.first_count} + match.second_count;
    }
  }

 private:
  struct Match {
    uint32_t first_count;
    uint32_t second_count;
  };

  RowList rows_;
  std::vector<Match> matches_;
};

}  // namespace tq
