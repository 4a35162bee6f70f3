#include "operators/key_codes.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <numeric>
#include <type_traits>

#include "columns/column_base.h"
#include "columns/slices.h"
#include "cubestore/domain.h"
#include "operators/comparison_sort.h"
#include "operators/text_ranks.h"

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
template <class Coder>
void AddCodes(Levels& levels, Batches batches, Coder coder) {
  using Code = decltype(coder(batches.front())(size_t{0}));
  const auto add_level = [&](int shift) {
    uint32_t* word = levels.emplace_back(CountCells(batches)).data();
    for (const TQBatch& batch : batches) {
      const auto code_at = coder(batch);
      for (size_t i = 0, size = batch.GetSize(); i < size; ++i) *word++ = static_cast<uint32_t>(code_at(i) >> shift);
    }
  };
  if constexpr (std::is_same_v<Code, uint64_t>) add_level(kWordBits);
  add_level(0);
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

// The distinct texts among many, each with its number. A text's first characters are kept in its slot, so that most
// look-ups compare two words and follow no pointer; only a longer text is compared with the string itself.
class DistinctTexts {
 public:
  // What a look-up needs to know of a text, worked out ahead so that its slot can be fetched meanwhile.
  struct Key {
    std::array<uint64_t, 2> start{};  // the first characters, and zeros after the end
    uint32_t size = 0;
    size_t hash = 0;
  };

  Key Prepare(std::string_view text) const {
    Key key;
    std::memcpy(key.start.data(), text.data(), std::min(text.size(), sizeof(key.start)));
    key.size = static_cast<uint32_t>(text.size());
    key.hash = Hash(key.start, key.size);
    if (!slots_.empty()) __builtin_prefetch(&slots_[key.hash & (slots_.size() - 1)]);
    return key;
  }

  // Its number, which is the count of distinct texts before it.
  uint32_t FindOrAdd(std::string_view text, const Key& key) {
    if (2 * strings_.size() >= slots_.size()) Grow();
    for (size_t at = key.hash;; ++at) {
      Slot& slot = slots_[at & (slots_.size() - 1)];
      if (slot.number == kFree) {
        slot = {key.start, key.size, static_cast<uint32_t>(strings_.size())};
        strings_.emplace_back(text);
        return slot.number;
      }
      if (slot.start[0] == key.start[0] && slot.start[1] == key.start[1] && slot.size == key.size &&
          (text.size() <= sizeof(key.start) || strings_[slot.number].View() == text)) {
        return slot.number;
      }
    }
  }

  std::span<const TQString> GetStrings() const { return strings_; }

 private:
  static constexpr uint32_t kFree = UINT32_MAX;
  static constexpr size_t kFirstSlots = 64;

  struct Slot {
    std::array<uint64_t, 2> start{};
    uint32_t size = 0;
    uint32_t number = kFree;
  };

  // The finaliser of SplitMix64, over a mix of the words.
  static size_t Hash(const std::array<uint64_t, 2>& start, uint32_t size) {
    uint64_t bits = start[0] * 0x9E3779B97F4A7C15 ^ std::rotl(start[1] + size, 31);
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
  }

  void Grow() {
    std::vector<Slot> old(std::max(2 * slots_.size(), kFirstSlots));
    std::swap(old, slots_);
    for (const Slot& slot : old) {
      if (slot.number == kFree) continue;
      size_t at = Hash(slot.start, slot.size);
      while (slots_[at & (slots_.size() - 1)].number != kFree) ++at;
      slots_[at & (slots_.size() - 1)] = slot;
    }
  }

  std::vector<Slot> slots_;
  std::vector<TQString> strings_;  // by number
};

// Only the distinct texts are sorted. The texts are looked up a group at a time, so that the waits for their
// characters, and then for their slots, overlap.
void AddTextRanks(Levels& levels, Batches batches, TextOrder order) {
  constexpr size_t kGroup = 32;
  DistinctTexts distinct;
  uint32_t* next_code = levels.emplace_back(CountCells(batches)).data();
  std::array<std::string_view, kGroup> texts;
  std::array<DistinctTexts::Key, kGroup> keys;
  for (const TQBatch& batch : batches) {
    const auto text_at = [&](size_t i) -> const TQString& {
      static constinit const TQString kEmpty;
      return batch.IsMarked(i) ? kEmpty : batch.GetText(i);
    };
    for (size_t first = 0; first < batch.GetSize(); first += kGroup) {
      const size_t size = std::min(kGroup, batch.GetSize() - first);
      for (size_t i = 0; i < size; ++i) __builtin_prefetch(static_cast<const char*>(text_at(first + i)));
      for (size_t i = 0; i < size; ++i) keys[i] = distinct.Prepare(texts[i] = text_at(first + i).View());
      for (size_t i = 0; i < size; ++i) *next_code++ = distinct.FindOrAdd(texts[i], keys[i]);
    }
  }
  const std::vector<uint32_t> ranks = RankTexts(distinct.GetStrings(), order);
  for (uint32_t& code : levels.back()) code = ranks[code];
}

void AddDomainRanks(Levels& levels, const TQBatch& batch) {
  const std::span<const uint32_t> ranks = batch.GetDomain()->GetRanks();
  AddCellCodes<TQDomainIndex>(levels, {&batch, 1},
                              [=](TQDomainIndex cell) { return ranks[static_cast<size_t>(cell)]; });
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

void AddColumn(Levels& levels, const TQColumn& column, TQRows rows) {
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
      for (uint32_t& code : level) code = ~code;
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

void KeyCodes::Gather(size_t level, std::span<const uint32_t> items, std::span<uint32_t> codes) const {
  const std::span<const uint32_t> all = levels_[level];
  ForEachRowFetching(TQRows::List(items), all, [&](size_t position, uint32_t item) { codes[position] = all[item]; });
}

}  // namespace tq
