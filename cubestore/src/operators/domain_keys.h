#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <variant>

class TQColumn;

namespace tq {

// The rows of a stored column of indexed texts that has no empty cells or errors, as keys to sort and group by, taken
// straight from the index of each row's string in the domain: two rows tie when their indexes are equal, and come in
// the order of the ranks of their strings, as they do in a sort by the column. Keeps a reference to the indexes and the
// ranks, which is good until the column or its domain changes.
class DomainKeys {
 public:
  // Nothing for another column, one with fewer cells than rows, or one whose indexes take more than two bytes.
  static std::optional<DomainKeys> Of(const TQColumn& column, size_t row_count);

  // Every index that a row can have lies below this.
  size_t GetLimit() const {
    return std::visit([](auto indexes) { return size_t{1} << 8 * sizeof(indexes[0]); }, indexes_);
  }
  // The rank of the string of each index that has one. An index from their count on is a row with no string.
  std::span<const uint32_t> GetRanks() const { return ranks_; }

  // Answers visit(indexes), with the index of every row, in the width in which the column keeps them.
  template <class Visit>
  decltype(auto) VisitIndexes(Visit visit) const {
    return std::visit(visit, indexes_);
  }

 private:
  using Indexes = std::variant<std::span<const uint8_t>, std::span<const uint16_t>>;

  DomainKeys(Indexes indexes, std::span<const uint32_t> ranks) : indexes_(indexes), ranks_(ranks) {}

  Indexes indexes_;
  std::span<const uint32_t> ranks_;
};

}  // namespace tq
