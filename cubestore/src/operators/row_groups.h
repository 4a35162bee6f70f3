#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "columns/slices.h"
#include "operators/domain_keys.h"
#include "operators/key_codes.h"
#include "os/export.h"

// What the set operators ask about many rows at once. All of it throws when memory runs out.
namespace tq {

using RowList = os::LargeVector<uint32_t>;
using RowSpan = std::span<const uint32_t>;

RowList ListRows(TQRows rows);

// The rows in the order that TQSortRows describes.
RowList SortRows(TQRows rows, std::span<const TQRowSortKey> keys, size_t presorted);
bool AreRowsSorted(TQRows rows, std::span<const TQRowSortKey> keys);
// The rows from 0 on, sorted, in groups that tie on the keys.
SortedItems GroupRows(int32_t row_count, std::span<const TQRowSortKey> keys);
// The last position of each run of neighbours that tie on the keys.
RowList FindRunLasts(TQRows rows, std::span<const TQRowSortKey> keys);

// The runs of a view's rows that tie on an indexed text of its base, where the view lists each row of the base once,
// and the rows of each text lie together in the order of the base, as a sort by the text leaves them. Each text then
// has a run of its own, so that what is aggregated over the runs can be read from the base in the base's own order.
struct TextRuns {
  static constexpr uint32_t kNoRun = UINT32_MAX;

  // Nothing unless the view's rows are so.
  static std::optional<TextRuns> Find(RowSpan view_rows, const DomainKeys& texts);

  RowList lasts;               // the last position of each run in the view, in order
  std::vector<uint32_t> runs;  // for each index that names a string, the run of its text
};

// The rows of two frames, grouped by their values in pairs of columns: the merge of the two. Exported for its tests.
class TQ_EXPORT RowMatches {
 public:
  // Where rows are placed by counting and their codes spread over this many or more, each side is first split into
  // buckets by the high bits of its codes, and each bucket then counted by itself, so that the counters and the rows
  // that are being placed stay in the caches. The order is the same. With about as many codes as this the two ways took
  // as long; with a tenth of them the buckets were slower, with twice as many faster.
  static constexpr size_t kFewestCodesForBuckets = size_t{1} << 18;

  // The last is for tests, which make the buckets' way run on few rows.
  RowMatches(const ColumnPairs& pairs, TQRows first_rows, TQRows second_rows,
             size_t fewest_codes_for_buckets = kFewestCodesForBuckets);

  // Calls visit(first_rows, second_rows) for each value that either frame has, in ascending order. The rows of a side
  // keep the order in which they were given.
  template <class Visit>
  void ForEach(Visit visit) const {
    const RowSpan first_rows = first_rows_;
    const RowSpan second_rows = second_rows_;
    size_t first = 0;
    size_t second = 0;
    for (const Match& match : matches_) {
      visit(first_rows.subspan(first, match.first_count), second_rows.subspan(second, match.second_count));
      first += match.first_count;
      second += match.second_count;
    }
  }

  // The first frame's rows of every value, one value after another; nothing is left to visit.
  RowList TakeFirstRows() && { return std::move(first_rows_); }

 private:
  struct Match {
    uint32_t first_count;
    uint32_t second_count;
  };

  void TakeCounts(std::span<Match> counts, Match next);
  bool MatchByCounting(std::span<const uint32_t> codes, TQRows first_rows, TQRows second_rows,
                       size_t fewest_codes_for_buckets);
  void MatchInBuckets(std::span<const uint32_t> codes, uint32_t least, size_t code_count, TQRows first_rows,
                      TQRows second_rows);

  RowList first_rows_;
  RowList second_rows_;
  os::LargeVector<Match> matches_;
};

}  // namespace tq
