#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>

#include "operators/row_groups.h"

// The sorts that place rows by counting their codes, and the range of codes that the join's matching counts too.
namespace tq {

// Where the key is one level of codes that spread over no more than this many for each row, the rows are placed by
// counting them, which gives the same order as a sort.
inline constexpr size_t kMostCodesPerRowForCounting = 2;

// How many codes lie from the least of them to the greatest: 0 for none.
struct CodeRange {
  explicit CodeRange(std::span<const uint32_t> codes) {
    // Four bounds of their own, so that the comparisons of neighbours need not wait for each other.
    Bounds lane0;
    Bounds lane1;
    Bounds lane2;
    Bounds lane3;
    const size_t whole = codes.size() - codes.size() % 4;
    for (size_t i = 0; i < whole; i += 4) {
      lane0.Take(codes[i]);
      lane1.Take(codes[i + 1]);
      lane2.Take(codes[i + 2]);
      lane3.Take(codes[i + 3]);
    }
    for (const uint32_t code : codes.subspan(whole)) lane0.Take(code);
    // With fewer than four codes the other lanes took none, and their bounds are no codes.
    if (whole > 0) {
      for (const Bounds& lane : {lane1, lane2, lane3}) {
        lane0.Take(lane.least);
        lane0.Take(lane.greatest);
      }
    }
    least = lane0.least;
    count = codes.empty() ? 0 : size_t{lane0.greatest} - least + 1;
  }

  // Whether they are few enough to be counted, each with room of its own.
  bool CanBeCounted(size_t row_count) const { return count > 0 && count <= kMostCodesPerRowForCounting * row_count; }

  uint32_t least = UINT32_MAX;
  size_t count = 0;

 private:
  struct Bounds {
    void Take(uint32_t code) {
      least = std::min(least, code);
      greatest = std::max(greatest, code);
    }

    uint32_t least = UINT32_MAX;
    uint32_t greatest = 0;
  };
};

// A stable sort of the rows by one level of codes, in one counting pass. False, with nothing done, where the codes
// spread too widely for that.
bool SortByCounting(std::span<const KeyCodes::Level> levels, TQRows rows, RowList& sorted);
// The same order for a key of indexed texts, placed by the indexes of their strings with no codes between.
bool SortByIndexes(std::span<const TQRowSortKey> keys, TQRows rows, RowList& sorted);

}  // namespace tq
