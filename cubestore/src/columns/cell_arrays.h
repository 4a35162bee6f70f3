#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "columns/recent_indexes.h"
#include "columns/recent_texts.h"
#include "columns/slices.h"
#include "cubestore/batch.h"
#include "cubestore/domain.h"
#include "cubestore/rows.h"
#include "utilkit/value_array.h"

// The two ways in which a typed column keeps its cells. Both have the same operations, and trust the rows that they are
// given, except in Gather.
namespace tq {

template <class Cell>
void SetOrAdd(TQArray<Cell>& array, int32_t row, Cell cell) {
  if (row < array.GetSize()) {
    array[row] = std::move(cell);
  } else {
    array.Add(std::move(cell));
  }
}

// Whether the rows are a range that lies among so many cells.
inline bool IsBlock(TQRows rows, size_t cell_count) {
  return !rows.IsList() && rows.GetSize() > 0 && rows[0] + rows.GetSize() <= cell_count;
}

// Calls take(position, cell) for each row that has one, and marks the others. A block of cells is read without a
// branch.
template <class Cell, class Take>
void GatherCells(std::span<const Cell> cells, TQRows rows, TQBatch& batch, Take take) {
  if (IsBlock(rows, cells.size())) {
    const Cell* block = &cells[rows[0]];
    for (size_t position = 0, size = rows.GetSize(); position < size; ++position) take(position, block[position]);
    return;
  }
  ForEachRowFetching(rows, cells, [&](size_t position, uint32_t row) {
    if (row < cells.size()) [[likely]] {
      take(position, cells[row]);
    } else {
      batch.Mark(position, ValueError::Invalid);
    }
  });
}

// One of the kernel's arrays, with a cell for each row.
template <class Array>
class TQ_EXPORT PlainCells {
 public:
  using Cell = typename Array::value_type;

  int32_t GetSize() const { return array_.GetSize(); }
  std::span<Cell> Span() { return array_.Span(); }
  std::span<const Cell> Span() const { return array_.Span(); }

  const Cell* Find(int32_t row) const { return &array_[row]; }
  // The row may be the one after the last.
  bool Set(int32_t row, const Cell& cell) {
    SetOrAdd(array_, row, cell);
    return true;
  }
  TQSuccess Resize(int32_t size) { return array_.SetSize(size); }
  // Takes these for its cells, in their storage.
  void Adopt(os::LargeVector<Cell> cells) { array_.Adopt(std::move(cells)); }
  void Compact() { array_.FreeExtra(); }

  int Compare(int32_t a, int32_t b) const {
    if constexpr (std::is_same_v<Cell, TQString>) {
      return array_[a].Compare(array_[b]);
    } else if constexpr (std::is_floating_point_v<Cell>) {
      // A NaN comes after every number, as in an order by keys. Taken for equal to all, it would leave rows unsorted.
      const bool first_is_nan = std::isnan(array_[a]);
      const bool second_is_nan = std::isnan(array_[b]);
      if (first_is_nan || second_is_nan) return first_is_nan - second_is_nan;
      return (array_[b] < array_[a]) - (array_[a] < array_[b]);
    } else {
      return (array_[b] < array_[a]) - (array_[a] < array_[b]);
    }
  }

  // Fills the batch, and marks the rows that have no cell.
  void Gather(TQRows rows, TQBatch& batch) const {
    if constexpr (std::is_same_v<Cell, TQString>) {
      static constinit const TQString kNoText;
      const auto texts = batch.Reset<const TQString*>(rows.GetSize());
      std::ranges::fill(texts, &kNoText);
      GatherCells(Span(), rows, batch, [texts](size_t position, const Cell& cell) { texts[position] = &cell; });
    } else {
      const auto cells = batch.Reset<Cell>(rows.GetSize());
      if (IsBlock(rows, Span().size())) {
        std::copy_n(&Span()[rows[0]], rows.GetSize(), cells.data());
      } else {
        GatherCells(Span(), rows, batch, [cells](size_t position, Cell cell) { cells[position] = cell; });
      }
    }
  }

  void Restore(TQArchiveReader& archive) { array_.Restore(archive); }
  void Save(TQArchiveWriter& archive) const { array_.Save(archive); }

 protected:
  Array array_;
};

// The same for texts. Those that come in bulk share their characters with an earlier one where they can.
class TQ_EXPORT TextCells : public PlainCells<TQArrayTQString> {
 public:
  // Appends count texts, text_at(i) giving each.
  template <class TextAt>
  bool AddEach(int32_t count, TextAt text_at) {
    recent_.MakeEach(count, text_at, [this](TQString made) { array_.Add(std::move(made)); });
    return true;
  }
  void Compact();
  void Restore(TQArchiveReader& archive);

 private:
  RecentTexts recent_;
};

// For each row, the index of its string in a domain, in as few bytes as the indexes so far have needed.
class TQ_EXPORT DomainCells {
 public:
  using Cell = TQString;

  const TQDomain* GetDomain() const { return domain_.get(); }
  void SetDomain(std::shared_ptr<TQDomain> domain) { domain_ = std::move(domain); }
  // Uses another domain, to which it adds its strings. A row whose index had no string keeps the index.
  void MoveTo(std::shared_ptr<TQDomain> domain);
  // Makes room for any index that the domain has now.
  void FitDomain();
  // Whether the domain has a string for every index. It need have none for 0, which a row has until it is written.
  bool AreIndexesSound() const;

  int32_t GetSize() const;
  // Answers visit(indexes), with the index of every row in the width in which it is kept.
  template <class Visit>
  decltype(auto) VisitIndexes(Visit visit) const {
    return std::visit([&](const auto& array) -> decltype(auto) { return visit(array.Span()); }, indexes_);
  }
  // Null when the domain has no string of the row's index.
  const TQString* Find(int32_t row) const;
  bool Set(int32_t row, TQTextView text);
  // Appends count texts, text_at(i) giving each. Their indexes are all found first, and then stored together.
  template <class TextAt>
  bool AddEach(int32_t count, TextAt text_at);
  TQSuccess Resize(int32_t size);
  void Compact();
  int Compare(int32_t a, int32_t b) const;
  void Gather(TQRows rows, TQBatch& batch) const;
  void Restore(TQArchiveReader& archive);
  void Save(TQArchiveWriter& archive) const;

 private:
  // Fewer look-ups than this are not worth remembering.
  static constexpr int32_t kFewestForRecentIndexes = 64;
  // The position of each is the width that is stored.
  using Indexes = std::variant<TQArrayUByte, TQArrayUShort, TQArrayULong>;

  uint32_t GetIndex(int32_t row) const;
  uint32_t CountStrings() const { return domain_ ? domain_->Count() : 0; }
  void WidenFor(uint32_t index);

  std::shared_ptr<TQDomain> domain_;
  Indexes indexes_;
};

template <class TextAt>
bool DomainCells::AddEach(int32_t count, TextAt text_at) {
  if (!domain_) return false;
  std::vector<uint32_t> found(count);
  uint32_t widest = 0;
  // A block of rows mostly repeats a few texts, which are found again among those lately found. The last is looked up
  // in the domain all the same, which remembers it.
  if (count >= kFewestForRecentIndexes) {
    RecentIndexes recent;
    for (int32_t i = 0; i + 1 < count; ++i) {
      const std::string_view text = text_at(i);
      std::optional<uint32_t> index = recent.Find(text);
      if (!index) {
        index = domain_->FindOrAdd(text);
        recent.Remember(*index);
      }
      widest = std::max(widest, found[i] = *index);
    }
  }
  for (int32_t i = count >= kFewestForRecentIndexes ? count - 1 : 0; i < count; ++i) {
    widest = std::max(widest, found[i] = domain_->FindOrAdd(text_at(i)));
  }
  WidenFor(widest);
  return std::visit(
      [&]<class Array>(Array& array) {
        const int32_t first = array.GetSize();
        if (!array.SetSize(first + count)) return false;
        std::ranges::transform(found, array.begin() + first,
                               [](uint32_t index) { return static_cast<typename Array::value_type>(index); });
        return true;
      },
      indexes_);
}

}  // namespace tq
