#include "operators/key_codes.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <iterator>
#include <numeric>

#include "columns/column_base.h"
#include "cubestore/domain.h"
#include "operators/comparison_sort.h"
#include "operators/text_ranks.h"

namespace tq {
namespace {

using Level = KeyCodes::Level;
// The cells of one key: one batch, or one for each side of a pair.
using Batches = std::span<const TQBatch>;

constexpr int kWordBits = 32;

uint64_t ToCode(uint32_t cell) { return cell; }
uint64_t ToCode(int32_t cell) { return static_cast<uint32_t>(cell) ^ static_cast<uint32_t>(INT32_MIN); }
uint64_t ToCode(TQBasicVornTime cell) { return cell.GetSeconds(); }
uint64_t ToCode(TQBasicVornDate cell) { return cell.GetDayNumber(); }
uint64_t ToCode(TQBasicVornDateTime cell) { return uint64_t{cell.GetDayNumber()} << kWordBits | cell.GetSeconds(); }

// The two zeros tie, and whatever is not a number comes last.
uint64_t ToCode(double cell) {
  constexpr uint64_t kSignBit = uint64_t{1} << 63;
  if (std::isnan(cell)) return UINT64_MAX;
  const uint64_t magnitude = std::bit_cast<uint64_t>(cell) & ~kSignBit;
  return cell < 0 ? kSignBit - magnitude : kSignBit + magnitude;
}

// Ordinary cells, then empty ones and errors, each by their codes.
uint64_t ToValueCode(TQCellMark mark) {
  return mark.kind == TQCellMark::Kind::None ? 0 : static_cast<uint64_t>(mark.kind) << kWordBits | ToCode(mark.code);
}

uint64_t ToRowCode(TQCellMark mark) { return mark.no_source_row ? UINT64_MAX : ToValueCode(mark); }

size_t CountCells(Batches batches) {
  size_t count = 0;
  for (const TQBatch& batch : batches) count += batch.GetSize();
  return count;
}

// A level with code_of(batch, position) for each unmarked cell. The marked ones tie.
template <class CodeOf>
Level EncodeCells(Batches batches, CodeOf code_of) {
  Level level(CountCells(batches));
  uint64_t* code = level.data();
  for (const TQBatch& batch : batches) {
    const bool has_marks = batch.HasMarks();
    for (size_t position = 0, size = batch.GetSize(); position < size; ++position, ++code) {
      if (!has_marks || !batch.IsMarked(position)) *code = code_of(batch, position);
    }
  }
  return level;
}

Level EncodeMarks(Batches batches, uint64_t (*to_code)(TQCellMark)) {
  Level level;
  level.reserve(CountCells(batches));
  for (const TQBatch& batch : batches) {
    for (size_t position = 0; position < batch.GetSize(); ++position) level.push_back(to_code(batch.GetMark(position)));
  }
  return level;
}

// The way for keys that can only be compared.
template <class Compare>
Level RankByComparison(size_t count, Compare compare) {
  std::vector<uint32_t> items(count);
  std::iota(items.begin(), items.end(), 0);
  ComparisonSort([&](uint32_t a, uint32_t b) { return compare(a, b) < 0; }).Sort(items);
  Level ranks(count);
  for (size_t i = 1; i < count; ++i) ranks[items[i]] = ranks[items[i - 1]] + (compare(items[i - 1], items[i]) != 0);
  return ranks;
}

Level RankValues(Batches batches) {
  std::vector<TQValue> values;
  values.reserve(CountCells(batches));
  for (const TQBatch& batch : batches) {
    for (size_t i = 0; i < batch.GetSize(); ++i) values.push_back(batch.IsMarked(i) ? TQValue() : batch.GetValue(i));
  }
  return RankByComparison(values.size(), [&](uint32_t a, uint32_t b) { return CompareValues(values[a], values[b]); });
}

// Only the distinct texts are sorted.
Level RankTextCells(Batches batches, TextOrder order) {
  TQDomain distinct;
  // For the marked cells, whose index is 0.
  distinct.FindOrAdd("");
  Level level = EncodeCells(batches, [&](const TQBatch& batch, size_t position) {
    return distinct.FindOrAdd(batch.GetText(position).View());
  });
  const std::vector<uint32_t> ranks = RankTexts(distinct.GetStrings(), order);
  for (uint64_t& code : level) code = ranks[code];
  return level;
}

Level RankDomainCells(const TQBatch& batch) {
  const std::span<const TQDomainIndex> cells = batch.GetCells<TQDomainIndex>();
  const std::span<const uint32_t> ranks = batch.GetDomain()->GetRanks();
  return EncodeCells({&batch, 1}, [=](const TQBatch&, size_t i) { return ranks[static_cast<size_t>(cells[i])]; });
}

template <class... Cell>
bool HoldAnyOf(Batches batches) {
  return std::ranges::all_of(batches, [](const TQBatch& batch) { return (batch.Holds<Cell>() || ...); });
}

Level EncodeValues(Batches batches, CellOrder order) {
  if (order == CellOrder::ByCell && batches.front().GetDomain() && HoldAnyOf<TQDomainIndex>(batches)) {
    return RankDomainCells(batches.front());
  }
  if (HoldAnyOf<const TQString*, TQDomainIndex>(batches)) {
    return RankTextCells(batches, order == CellOrder::ByCell ? TextOrder::Bytes : TextOrder::AlphabetIgnoringCase);
  }
  return batches.front().Visit([&]<class Cell>(std::span<const Cell>) {
    if constexpr (requires(Cell cell) { ToCode(cell); }) {
      if (HoldAnyOf<Cell>(batches)) {
        return EncodeCells(batches, [](const TQBatch& batch, size_t i) { return ToCode(batch.GetCells<Cell>()[i]); });
      }
    }
    return RankValues(batches);
  });
}

void AddLevels(std::vector<Level>& levels, Batches batches, CellOrder order, uint64_t (*mark_code)(TQCellMark)) {
  if (std::ranges::any_of(batches, &TQBatch::HasMarks)) levels.push_back(EncodeMarks(batches, mark_code));
  levels.push_back(EncodeValues(batches, order));
}

void AddColumn(std::vector<Level>& levels, const TQColumn& column, TQRows rows) {
  const auto* own_column = dynamic_cast<const _TQColumn*>(&column);
  const CellOrder order = own_column ? own_column->GetCellOrder() : CellOrder::Unknown;
  if (order == CellOrder::Unknown) {
    levels.push_back(RankByComparison(rows.GetSize(), [&](uint32_t a, uint32_t b) {
      return column.CompareRows(static_cast<int32_t>(rows[a]), static_cast<int32_t>(rows[b]));
    }));
  } else if (order != CellOrder::None) {
    TQBatch batch;
    column.ReadCells(rows, batch);
    AddLevels(levels, {&batch, 1}, order, ToRowCode);
  }
}

// Values of two different types may be equal. Both sides then take the type in which they are compared.
void ConvertToCommonType(std::span<TQBatch> sides) {
  const auto convert_if_mixed = [&]<class... Cell>(ColumnType type, Cell...) {
    if (!HoldAnyOf<Cell...>(sides) || (HoldAnyOf<Cell>(sides) || ...)) return;
    for (TQBatch& side : sides) side.ConvertTo(type);
  };
  convert_if_mixed(ColumnType::ULong, int32_t{}, uint32_t{});
  convert_if_mixed(ColumnType::Double, int32_t{}, uint32_t{}, double{});
  convert_if_mixed(ColumnType::Date, TQBasicVornDate(), TQBasicVornDateTime());
}

}  // namespace

KeyCodes::KeyCodes(std::span<const TQRowSortKey> keys, TQRows rows) {
  for (const TQRowSortKey& key : keys) {
    const size_t first_level = levels_.size();
    AddColumn(levels_, *key.column, rows);
    if (key.direction == TQSortKey::kAscending) continue;
    for (Level& level : std::span(levels_).subspan(first_level)) {
      for (uint64_t& code : level) code = ~code;
    }
  }
}

KeyCodes::KeyCodes(const ColumnPairs& pairs, TQRows first_rows, TQRows second_rows) {
  std::array<TQBatch, 2> sides;
  for (const ColumnPair& pair : pairs) {
    pair.first->ReadCells(first_rows, sides.front());
    pair.second->ReadCells(second_rows, sides.back());
    ConvertToCommonType(sides);
    AddLevels(levels_, sides, CellOrder::ByValue, ToValueCode);
  }
}

bool KeyCodes::IsBefore(size_t a, size_t b) const {
  for (const Level& level : levels_) {
    if (level[a] != level[b]) return level[a] < level[b];
  }
  return false;
}

bool KeyCodes::Gather(size_t level, std::span<const uint32_t> items, std::span<uint64_t> codes) const {
  if (level == levels_.size()) return false;
  std::ranges::transform(items, codes.begin(), [all = levels_[level].data()](uint32_t item) { return all[item]; });
  return true;
}

}  // namespace tq
