/*
 * Places rows by counting instead of comparing, either by ready-made codes or straight by the
 * indexes of a text column. Both count the rows of each key, turn the counts into first places,
 * and then walk the rows in order, so that equal keys keep their order. Each answers false before
 * it touches the result when the keys do not suit.
 */
#include "operators/counting_sorts.h"

#include <optional>
#include <utility>
#include <vector>

#include "operators/counting_placement.h"
#include "operators/domain_keys.h"
#include "os/check.h"

namespace tq {

bool SortByCounting(std::span<const KeyCodes::Level> levels, TQRows rows, RowList& sorted) {
  if (levels.size() != 1) return false;
  const std::span<const uint32_t> codes = levels.front();
  TQ_CHECK(codes.size() == rows.GetSize(), "a code for each row");
  const CodeRange range(codes);
  if (!range.CanBeCounted(codes.size())) return false;
  // Counters start at the least code, so codes 1000 to 1004 need five of them and not 1005.
  const uint32_t least = range.least;
  // How many rows have each code, and then where the next of them goes.
  RowList places(range.count);
  sorted.resize(codes.size());
  PlaceByCounting(
      std::span(places), rows, [&](size_t i, uint32_t) { return codes[i] - least; },
      [&](uint32_t place, size_t, uint32_t row) { sorted[place] = row; });
  return true;
}

bool SortByIndexes(std::span<const TQRowSortKey> keys, TQRows rows, RowList& sorted) {
  // The rows must be one unbroken run, since entry i of the indexes is taken to be row first + i.
  if (keys.size() != 1 || rows.IsList() || rows.GetSize() == 0) return false;
  const uint32_t first = rows[0];
  const size_t count = rows.GetSize();
  const std::optional<DomainKeys> texts = DomainKeys::Of(*keys.front().column, first + count);
  if (!texts || texts->GetLimit() > kMostCodesPerRowForCounting * count) return false;
  const std::span<const uint32_t> ranks = texts->GetRanks();
  return texts->VisitIndexes([&](auto all_indexes) {
    const auto indexes = all_indexes.subspan(first, count);
    // How many rows have each index, and then where the next of them goes.
    RowList places(texts->GetLimit());
    const auto items = ReadItems(count, [&](size_t i) { return uint32_t{indexes[i]}; });
    const auto counter_of = [&](size_t, uint32_t index) -> uint32_t& { return places[index]; };
    CountItems(items, counter_of);
    // An index without a rank has no place in the order. It matters only if some row uses it, and
    // sorted is still untouched here.
    if (std::any_of(places.begin() + std::ssize(ranks), places.end(),
                    [](uint32_t rows_of_index) { return rows_of_index > 0; })) {
      return false;
    }
    std::vector<uint32_t> by_rank(ranks.size());
    for (uint32_t index = 0; index < ranks.size(); ++index) by_rank[ranks[index]] = index;
    // Reversing the ranks rather than the finished rows keeps ties in row order when descending
    // too.
    if (keys.front().direction != TQSortKey::kAscending) std::ranges::reverse(by_rank);
    uint32_t place = 0;
    // With counts 2, 1, 3 and ranks 1, 2, 0, by_rank is 2, 0, 1 and the places become 3, 5, 0.
    for (const uint32_t index : by_rank) place += std::exchange(places[index], place);
    TQ_CHECK(place == count, "the counts of the indexes do not add up to the rows");
    sorted.resize(count);
    PlaceItems(items, count, counter_of,
               [&](uint32_t position, size_t i, uint32_t) { sorted[position] = first + static_cast<uint32_t>(i); });
    return true;
  });
}

}  // namespace tq
