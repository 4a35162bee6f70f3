#include "operators/key_codes.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <numeric>
#include <optional>
#include <ranges>
#include <type_traits>

#include "columns/column_base.h"
#include "columns/slices.h"
#include "columns/typed_columns.h"
#include "cubestore/domain.h"
#include "operators/comparison_sort.h"
#include "operators/distinct_texts.h"
#include "operators/domain_keys.h"
#include "operators/text_ranks.h"
#include "os/check.h"

namespace tq {
namespace {

using Level = KeyCodes::Level;
using Levels = std::vector<Level>;
// The cells of one key: one batch, or one for each side of a pair.
using Batches = std::span<const TQBatch>;

constexpr int kWordBits = 32;

// A code of two words takes two levels.
uint64_t Join(uint32_t high, uint32_t low) { return uint64_t{high} << kWordBits | low; }

uint32_t ToCode(uint32_t cell) { return cell; }
uint32_t ToCode(int32_t cell) { return static_cast<uint32_t>(cell) ^ static_cast<uint32_t>(INT32_MIN); }
uint32_t ToCode(TQBasicVornTime cell) { return cell.GetSeconds(); }
uint32_t ToCode(TQBasicVornDate cell) { return cell.GetDayNumber(); }
uint64_t ToCode(TQBasicVornDateTime cell) { return Join(cell.GetDayNumber(), cell.GetSeconds()); }

// The two zeros tie, and whatever is not a number comes last.
uint64_t ToCode(double cell) {
  constexpr uint64_t kSignBit = uint64_t{1} << 63;
  if (std::isnan(cell)) return UINT64_MAX;
  const uint64_t magnitude = std::bit_cast<uint64_t>(cell) & ~kSignBit;
  return cell < 0 ? kSignBit - magnitude : kSignBit + magnitude;
}

// Ordinary cells, then empty ones and errors, each by their codes.
uint64_t ToValueCode(TQCellMark mark) {
  return mark.kind == TQCellMark::Kind::None ? 0 : Join(static_cast<uint32_t>(mark.kind), ToCode(mark.code));
}

uint64_t ToRowCode(TQCellMark mark) { return mark.no_source_row ? UINT64_MAX : ToValueCode(mark); }

size_t CountCells(Batches batches) {
  size_t count = 0;
  for (const TQBatch& batch : batches) count += batch.GetSize();
  return count;
}

// Adds the levels for the codes of every cell. Given a batch, the coder answers the function from positions to codes.
// Both words of a wide code are written in one pass.
template <class Coder>
void AddCodes(Levels& levels, Batches batches, Coder coder) {
  using Code = decltype(coder(batches.front())(size_t{0}));
  const size_t count = CountCells(batches);
  if constexpr (std::is_same_v<Code, uint64_t>) {
    levels.emplace_back(count);
    levels.emplace_back(count);
    uint32_t* high = levels.end()[-2].data();
    uint32_t* low = levels.back().data();
    for (const TQBatch& batch : batches) {
      const auto code_at = coder(batch);
      for (size_t i = 0, size = batch.GetSize(); i < size; ++i) {
        const uint64_t code = code_at(i);
        *high++ = static_cast<uint32_t>(code >> kWordBits);
        *low++ = static_cast<uint32_t>(code);
      }
    }
  } else {
    uint32_t* word = levels.emplace_back(count).data();
    for (const TQBatch& batch : batches) {
      const auto code_at = coder(batch);
      for (size_t i = 0, size = batch.GetSize(); i < size; ++i) *word++ = code_at(i);
    }
  }
}

// The same for code_of(cell), in batches that all hold that type. The marked cells tie.
template <class Cell, class CodeOf>
void AddCellCodes(Levels& levels, Batches batches, CodeOf code_of) {
  AddCodes(levels, batches, [=](const TQBatch& batch) {
    return [&batch, code_of, has_marks = batch.HasMarks(), cells = batch.GetCells<Cell>()](size_t i) {
      return has_marks && batch.IsMarked(i) ? 0 : code_of(cells[i]);
    };
  });
}

// The way for keys that can only be compared.
template <class Compare>
Level RankByComparison(size_t count, Compare compare) {
  Level items(count);
  std::iota(items.begin(), items.end(), 0);
  ComparisonSort([&](uint32_t a, uint32_t b) { return compare(a, b) < 0; }).Sort(items);
  Level ranks(count);
  for (size_t i = 1; i < count; ++i) ranks[items[i]] = ranks[items[i - 1]] + (compare(items[i - 1], items[i]) != 0);
  return ranks;
}

Level RankValues(Batches batches) {
  os::LargeVector<TQValue> values;
  values.reserve(CountCells(batches));
  for (const TQBatch& batch : batches) {
    for (size_t i = 0; i < batch.GetSize(); ++i) values.push_back(batch.IsMarked(i) ? TQValue() : batch.GetValue(i));
  }
  return RankByComparison(values.size(), [&](uint32_t a, uint32_t b) { return CompareValues(values[a], values[b]); });
}

// Calls look_up(text_at) with the function from positions to the texts of the batch, where a marked cell is empty.
template <class LookUp>
void WithTexts(const TQBatch& batch, LookUp look_up) {
  static constinit const TQString kEmpty;
  const std::span<const TQString* const> cells = batch.GetCells<const TQString*>();
  if (!cells.empty() && !batch.HasMarks()) return look_up([cells](size_t i) -> const TQString& { return *cells[i]; });
  look_up([&batch](size_t i) -> const TQString& { return batch.IsMarked(i) ? kEmpty : batch.GetText(i); });
}

// Writes the code of the distinct text of each of so many cells, text_at(i) giving each, and moves on past them. The
// slot of each text is asked for some rows before it is looked up, so that the waits for memory overlap.
template <class TextAt>
void FindTexts(SharedTexts& texts, size_t size, TextAt text_at, uint32_t*& next_code) {
  constexpr size_t kAhead = 16;
  std::array<size_t, kAhead> hashes;
  const auto fetch = [&](size_t i) {
    if (i < size) texts.Fetch(hashes[i % kAhead] = SharedTexts::Hash(text_at(i)));
  };
  for (size_t i = 0; i < kAhead; ++i) fetch(i);
  for (size_t i = 0; i < size; ++i) {
    const size_t hash = hashes[i % kAhead];
    fetch(i + kAhead);
    *next_code++ = texts.FindOrAdd(text_at(i), hash);
  }
}

// The codes of the level become the ranks of their texts.
void RankLevel(Level& level, const SharedTexts& texts, TextOrder order) {
  const std::vector<uint32_t> ranks = RankTexts(texts.GetStrings(), order);
  TQ_CHECK(std::ranges::all_of(level, [&](uint32_t code) { return code < ranks.size(); }), "codes of found texts");
  for (uint32_t& code : level) code = ranks[code];
}

// Only the distinct texts are sorted.
void AddTextRanks(Levels& levels, Batches batches, TextOrder order) {
  SharedTexts texts;
  uint32_t* next_code = levels.emplace_back(CountCells(batches)).data();
  for (const TQBatch& batch : batches) {
    WithTexts(batch, [&](auto text_at) { FindTexts(texts, batch.GetSize(), text_at, next_code); });
  }
  RankLevel(levels.back(), texts, order);
}

void AddDomainRanks(Levels& levels, const TQBatch& batch) {
  const std::span<const uint32_t> ranks = batch.GetDomain()->GetRanks();
  AddCellCodes<TQDomainIndex>(levels, {&batch, 1}, [=](TQDomainIndex cell) {
    TQ_CHECK(static_cast<size_t>(cell) < ranks.size(), "an index into the domain");
    return ranks[static_cast<size_t>(cell)];
  });
}

template <class... Cell>
bool HoldAnyOf(Batches batches) {
  return std::ranges::all_of(batches, [](const TQBatch& batch) { return (batch.Holds<Cell>() || ...); });
}

void AddValueCodes(Levels& levels, Batches batches, CellOrder order) {
  if (order == CellOrder::ByCell && batches.front().GetDomain() && HoldAnyOf<TQDomainIndex>(batches)) {
    return AddDomainRanks(levels, batches.front());
  }
  if (HoldAnyOf<const TQString*, TQDomainIndex>(batches)) {
    return AddTextRanks(levels, batches,
                        order == CellOrder::ByCell ? TextOrder::Bytes : TextOrder::AlphabetIgnoringCase);
  }
  batches.front().Visit([&]<class Cell>(std::span<const Cell>) {
    if constexpr (requires(Cell cell) { ToCode(cell); }) {
      if (HoldAnyOf<Cell>(batches)) return AddCellCodes<Cell>(levels, batches, [](Cell cell) { return ToCode(cell); });
    }
    levels.push_back(RankValues(batches));
  });
}

void AddLevels(Levels& levels, Batches batches, CellOrder order, uint64_t (*mark_code)(TQCellMark)) {
  if (std::ranges::any_of(batches, &TQBatch::HasMarks)) {
    AddCodes(levels, batches,
             [&](const TQBatch& batch) { return [&](size_t i) { return mark_code(batch.GetMark(i)); }; });
  }
  AddValueCodes(levels, batches, order);
}

// The rows of a column whose codes are wanted.
struct Side {
  const _TQColumn* column;
  TQRows rows;
};

// Adds the level that AddLevels would add for stored columns of this class, none of whose rows is empty or an error
// and each of whose rows has a cell, straight from their cells: at many rows, copying the cells into a batch first
// costs as much as the codes. False, with nothing added, for any other columns or rows.
template <class Column>
bool AddCodesOfPlainCells(Levels& levels, std::span<const Side> sides) {
  size_t count = 0;
  for (const Side& side : sides) {
    const auto* column = AsPlainStored<Column>(side.column);
    if (!column || (side.rows.GetSize() > 0 && column->GetCells().empty())) return false;
    if (!side.rows.IsList() && side.rows.GetSize() > 0 && !IsBlock(side.rows, column->GetCells().size())) return false;
    count += side.rows.GetSize();
  }
  using Cell = std::ranges::range_value_t<decltype(std::declval<const Column&>().GetCells())>;
  constexpr bool kIsWide = std::is_same_v<decltype(ToCode(Cell())), uint64_t>;
  Level high(count);
  Level low(kIsWide ? count : 0);
  uint32_t* high_code = high.data();
  uint32_t* low_code = low.data();
  const auto put = [&](Cell cell) {
    const auto code = ToCode(cell);
    *high_code++ = static_cast<uint32_t>(code >> (kIsWide ? kWordBits : 0));
    if constexpr (kIsWide) *low_code++ = static_cast<uint32_t>(code);
  };
  for (const Side& side : sides) {
    const auto cells = static_cast<const Column*>(side.column)->GetCells();
    if (!side.rows.IsList()) {
      if (side.rows.GetSize() > 0) std::ranges::for_each(cells.subspan(side.rows[0], side.rows.GetSize()), put);
      continue;
    }
    // A row beyond the cells reads the last one, and sends the whole key the general way.
    const size_t last = cells.size() - 1;
    bool all_have_cells = true;
    ForEachRowFetching(side.rows, cells, [&](size_t, uint32_t row) {
      all_have_cells &= row <= last;
      put(cells[std::min<size_t>(row, last)]);
    });
    if (!all_have_cells) return false;
  }
  levels.push_back(std::move(high));
  if (kIsWide) levels.push_back(std::move(low));
  return true;
}

// The same for the ranks of the strings of a stored column of indexed texts, from the index of each row's string. False
// where some row has no string.
bool AddDomainRanksOfPlainCells(Levels& levels, const _TQColumn& column, TQRows rows) {
  const size_t count = rows.GetSize();
  const size_t needed = count == 0 ? 0 : rows.IsList() ? 1 : rows[0] + count;
  const std::optional<DomainKeys> texts = DomainKeys::Of(column, needed);
  if (!texts || count == 0) return false;
  const std::span<const uint32_t> ranks = texts->GetRanks();
  Level level(count);
  const bool has_all = texts->VisitIndexes([&](auto indexes) {
    bool all_have_strings = true;
    const auto rank_of = [&](uint32_t row) {
      const uint32_t index = row < indexes.size() ? indexes[row] : UINT32_MAX;
      all_have_strings &= index < ranks.size();
      return ranks[std::min<size_t>(index, ranks.size() - 1)];
    };
    if (ranks.empty()) return false;
    ForEachRowFetching(rows, indexes, [&](size_t position, uint32_t row) { level[position] = rank_of(row); });
    return all_have_strings;
  });
  if (!has_all) return false;
  levels.push_back(std::move(level));
  return true;
}

// The same for the texts of a stored column of them, read from its cells where AddTextRanks would read them from a
// batch of pointers to its cells.
bool AddTextRanksOfPlainCells(Levels& levels, const _TQColumn& column, TQRows rows, CellOrder order) {
  const auto* texts_column = AsPlainStored<TQStoredStringColumn>(&column);
  const size_t count = rows.GetSize();
  if (!texts_column || count == 0) return false;
  const std::span<const TQString> cells = texts_column->GetCells();
  bool all_have_cells = rows.IsList() || IsBlock(rows, cells.size());
  if (rows.IsList()) rows.ForEach([&](size_t, uint32_t row) { all_have_cells &= row < cells.size(); });
  if (!all_have_cells) return false;
  SharedTexts texts;
  Level level(count);
  uint32_t* next_code = level.data();
  if (rows.IsList()) {
    FindTexts(
        texts, count, [&](size_t i) -> const TQString& { return cells[rows[i]]; }, next_code);
  } else {
    FindTexts(
        texts, count, [block = cells.subspan(rows[0], count)](size_t i) -> const TQString& { return block[i]; },
        next_code);
  }
  RankLevel(level, texts, order == CellOrder::ByCell ? TextOrder::Bytes : TextOrder::AlphabetIgnoringCase);
  levels.push_back(std::move(level));
  return true;
}

// Of one column that is not compared by its values.
bool AddCodesOfPlainColumn(Levels& levels, const _TQColumn& column, TQRows rows, CellOrder order) {
  const Side side{&column, rows};
  return AddCodesOfPlainCells<TQStoredIntegerColumn>(levels, {&side, 1}) ||
         AddCodesOfPlainCells<TQStoredULongColumn>(levels, {&side, 1}) ||
         AddCodesOfPlainCells<TQStoredDoubleColumn>(levels, {&side, 1}) ||
         AddCodesOfPlainCells<TQStoredTimeColumn>(levels, {&side, 1}) ||
         AddCodesOfPlainCells<TQStoredDateColumn>(levels, {&side, 1}) ||
         AddCodesOfPlainCells<TQStoredDateTimeColumn>(levels, {&side, 1}) ||
         (order == CellOrder::ByCell && AddDomainRanksOfPlainCells(levels, column, rows)) ||
         AddTextRanksOfPlainCells(levels, column, rows, order);
}

// The same for the codes of two words, into one.
template <class Column>
bool ReadWideCodesOfPlainCells(const _TQColumn& source, TQRows rows, size_t words, os::LargeArray<uint64_t>& codes) {
  const auto* column = AsPlainStored<Column>(&source);
  const size_t count = rows.GetSize();
  if (!column || count == 0) return false;
  const auto cells = column->GetCells();
  if (cells.empty() || (!rows.IsList() && !IsBlock(rows, cells.size()))) return false;
  codes = os::LargeArray<uint64_t>(std::max(count, words));
  uint64_t* code = codes.data();
  if (!rows.IsList()) {
    std::ranges::transform(cells.subspan(rows[0], count), code, [](auto cell) { return ToCode(cell); });
    return true;
  }
  // A row beyond the cells reads the last one, and sends the key the general way.
  const size_t last = cells.size() - 1;
  bool all_have_cells = true;
  ForEachRowFetching(rows, cells, [&](size_t, uint32_t row) {
    all_have_cells &= row <= last;
    *code++ = ToCode(cells[std::min<size_t>(row, last)]);
  });
  return all_have_cells;
}

void AddColumn(Levels& levels, const TQColumn& column, TQRows rows) {
  const auto* own_column = dynamic_cast<const _TQColumn*>(&column);
  const CellOrder order = own_column ? own_column->GetCellOrder() : CellOrder::Unknown;
  if (order == CellOrder::Unknown) {
    levels.push_back(RankByComparison(rows.GetSize(), [&](uint32_t a, uint32_t b) {
      return column.CompareRows(static_cast<int32_t>(rows[a]), static_cast<int32_t>(rows[b]));
    }));
  } else if (order != CellOrder::None && !AddCodesOfPlainColumn(levels, *own_column, rows, order)) {
    TQBatch batch;
    column.ReadCells(rows, batch);
    AddLevels(levels, {&batch, 1}, order, ToRowCode);
  }
}

bool AddCodesOfPlainIntegers(Levels& levels, std::span<const Side> sides) {
  return AddCodesOfPlainCells<TQStoredIntegerColumn>(levels, sides) ||
         AddCodesOfPlainCells<TQStoredULongColumn>(levels, sides);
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

os::LargeArray<uint64_t> ReadWideCodes(const TQRowSortKey& key, TQRows rows, size_t words) {
  os::LargeArray<uint64_t> codes;
  const auto* column = dynamic_cast<const _TQColumn*>(key.column);
  const CellOrder order = column ? column->GetCellOrder() : CellOrder::Unknown;
  if (order == CellOrder::Unknown || order == CellOrder::None ||
      !(ReadWideCodesOfPlainCells<TQStoredDoubleColumn>(*column, rows, words, codes) ||
        ReadWideCodesOfPlainCells<TQStoredDateTimeColumn>(*column, rows, words, codes))) {
    return {};
  }
  if (key.direction != TQSortKey::kAscending) {
    for (uint64_t& code : std::span(codes.data(), rows.GetSize())) code = ~code;
  }
  return codes;
}

KeyCodes::KeyCodes(std::span<const TQRowSortKey> keys, TQRows rows) {
  for (const TQRowSortKey& key : keys) {
    const size_t first_level = levels_.size();
    AddColumn(levels_, *key.column, rows);
    TQ_CHECK(std::ranges::all_of(std::span(levels_).subspan(first_level),
                                 [&](const Level& level) { return level.size() == rows.GetSize(); }));
    if (key.direction == TQSortKey::kAscending) continue;
    for (Level& level : std::span(levels_).subspan(first_level)) {
      for (uint32_t& code : level) code = ~code;
    }
  }
}

KeyCodes::KeyCodes(const ColumnPairs& pairs, TQRows first_rows, TQRows second_rows) {
  std::array<TQBatch, 2> sides;
  for (const ColumnPair& pair : pairs) {
    if (AddCodesOfPlainIntegers(levels_, std::array<Side, 2>{{{pair.first, first_rows}, {pair.second, second_rows}}})) {
      continue;
    }
    pair.first->ReadCells(first_rows, sides.front());
    pair.second->ReadCells(second_rows, sides.back());
    ConvertToCommonType(sides);
    AddLevels(levels_, sides, CellOrder::ByValue, ToValueCode);
  }
  const size_t item_count = first_rows.GetSize() + second_rows.GetSize();
  TQ_CHECK(std::ranges::all_of(levels_, [&](const Level& level) { return level.size() == item_count; }));
}

bool KeyCodes::IsBefore(size_t a, size_t b) const {
  for (const Level& level : levels_) {
    if (level[a] != level[b]) return level[a] < level[b];
  }
  return false;
}

void KeyCodes::Gather(size_t level, std::span<const uint32_t> items, std::span<uint32_t> codes) const {
  TQ_CHECK(items.size() <= codes.size());
  const std::span<const uint32_t> all = levels_[level];
  ForEachRowFetching(TQRows::List(items), all, [&](size_t position, uint32_t item) {
    TQ_CHECK(item < all.size());
    codes[position] = all[item];
  });
}

}  // namespace tq
