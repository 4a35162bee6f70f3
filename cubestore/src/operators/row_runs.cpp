#include <array>
#include <utility>

#include "operators/row_groups.h"

namespace tq {

RowList FindRunLasts(TQRows rows, std::span<const TQRowSortKey> keys) {
  RowList lasts;
  ForEachSlice(rows, [&](size_t first, TQRows slice) {
    // The last row of a slice has its neighbour in the next.
    const TQRows neighbours = rows.Slice(first, slice.GetSize() + 1);
    const KeyCodes codes(keys, neighbours);
    std::array<bool, kRowsPerSlice> is_last{};
    for (const KeyCodes::Level& level : codes.GetLevels()) {
      for (size_t i = 0; i + 1 < level.size(); ++i) is_last[i] |= level[i] != level[i + 1];
    }
    if (neighbours.GetSize() == slice.GetSize()) is_last[slice.GetSize() - 1] = true;
    for (size_t i = 0; i < slice.GetSize(); ++i) {
      if (is_last[i]) lasts.push_back(static_cast<uint32_t>(first + i));
    }
  });
  return lasts;
}

std::optional<TextRuns> TextRuns::Find(RowSpan view_rows, const DomainKeys& texts) {
  const size_t row_count = view_rows.size();
  const size_t string_count = texts.GetRanks().size();
  TextRuns found{{}, std::vector<uint32_t>(string_count, kNoRun)};
  const bool is_sorted = texts.VisitIndexes([&](auto indexes) {
    if (indexes.size() < row_count) return false;
    // Where the run that starts at a position ends, and how many of its rows came after a later row of the base.
    const auto end_run = [rows = view_rows.data(), indexes = indexes.data(), row_count](size_t position) {
      const uint32_t index = indexes[rows[position]];
      uint32_t previous = rows[position];
      uint32_t falls = 0;
      for (++position; position < row_count; ++position) {
        const uint32_t row = rows[position];
        if (row >= row_count || indexes[row] != index) break;
        falls += row <= previous;
        previous = row;
      }
      return std::pair(position, falls);
    };
    for (size_t position = 0; position < row_count;) {
      // A text that has had its run, or none of the domain's, cannot start one.
      const uint32_t row = view_rows[position];
      if (row >= row_count || indexes[row] >= string_count || found.runs[indexes[row]] != kNoRun) return false;
      found.runs[indexes[row]] = static_cast<uint32_t>(found.lasts.size());
      const auto [end, falls] = end_run(position);
      if (falls > 0) return false;
      found.lasts.push_back(static_cast<uint32_t>(end - 1));
      position = end;
    }
    return true;
  });
  if (!is_sorted) return std::nullopt;
  return found;
}

}  // namespace tq
