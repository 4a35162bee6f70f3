#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "cubestore/row_sort.h"
#include "operators/radix_sort.h"

class _TQColumn;

namespace tq {

// A column of each of two frames.
struct ColumnPair {
  _TQColumn* first = nullptr;
  _TQColumn* second = nullptr;
};

using ColumnPairs = std::vector<ColumnPair>;

// The codes of one key of a stored column whose cells take two levels each, as a double's do, as one word of 64 bits:
// the high and low words that KeyCodes would give as two levels, read straight from the column's cells, one for each
// row, in an array of at least so many words, whose others are not filled. Where the column may have empty cells or
// errors, its cells take another kind, or some row has no cell, the array is empty.
os::LargeArray<uint64_t> ReadWideCodes(const TQRowSortKey& key, TQRows rows, size_t words);

// The keys of some rows, read once and reduced to numbers that are ordered as the cells are. An item is a position
// among the rows. Codes mean nothing outside the object that holds them.
class TQ_EXPORT KeyCodes final : public SortCodes {
 public:
  using Level = os::LargeVector<uint32_t>;

  // In the order of each key's CompareRows.
  KeyCodes(std::span<const TQRowSortKey> keys, TQRows rows);
  // In the order of TQCompareRowPairs. The items are the rows of the first frame, followed by those of the second.
  KeyCodes(const ColumnPairs& pairs, TQRows first_rows, TQRows second_rows);

  // A key takes as many as its cells are wide, and two more when some are empty or errors.
  std::span<const Level> GetLevels() const { return levels_; }
  bool IsBefore(size_t a, size_t b) const;

  bool HasLevel(size_t level, uint32_t) const override { return level < levels_.size(); }
  bool AllHaveLevel(size_t level) const override { return level < levels_.size(); }
  void Gather(size_t level, std::span<const uint32_t> items, std::span<uint32_t> codes) const override;
  std::span<const uint32_t> GetLevel(size_t level) const override { return levels_[level]; }

 private:
  std::vector<Level> levels_;
};

}  // namespace tq
