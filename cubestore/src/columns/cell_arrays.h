#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <variant>

#include "cubestore/batch.h"
#include "cubestore/domain.h"
#include "cubestore/rows.h"
#include "utilkit/value_array.h"

// The two ways in which a typed column keeps its cells. Both have the same operations, and trust the rows that they are
// given, except in Gather.
namespace tq {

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
  template <class Source>
  bool Set(int32_t row, const Source& cell) {
    if (row < GetSize()) {
      array_[row] = Cell(cell);
    } else {
      array_.Add(Cell(cell));
    }
    return true;
  }
  TQSuccess Resize(int32_t size) { return array_.SetSize(size); }
  void Compact() { array_.FreeExtra(); }

  int Compare(int32_t a, int32_t b) const {
    if constexpr (std::is_same_v<Cell, TQString>) {
      return array_[a].Compare(array_[b]);
    } else {
      return (array_[b] < array_[a]) - (array_[a] < array_[b]);
    }
  }

  // Fills the batch, and marks the rows that have no cell.
  void Gather(TQRows rows, TQBatch& batch) const;

  void Restore(TQArchiveReader& archive) { array_.Restore(archive); }
  void Save(TQArchiveWriter& archive) const { array_.Save(archive); }

 private:
  Array array_;
};

// For each row, the index of its string in a domain, in as few bytes as the indexes so far have needed.
class TQ_EXPORT DomainCells {
 public:
  using Cell = TQString;

  const TQDomain* GetDomain() const { return domain_.get(); }
  void SetDomain(std::shared_ptr<TQDomain> domain) { domain_ = std::move(domain); }
  // Makes room for any index that the domain has now.
  void FitDomain();
  // Whether every row has a string.
  bool AreIndexesSound() const;

  int32_t GetSize() const;
  // Null when the domain has no string of the row's index.
  const TQString* Find(int32_t row) const;
  bool Set(int32_t row, TQTextView text);
  TQSuccess Resize(int32_t size);
  void Compact();
  int Compare(int32_t a, int32_t b) const;
  void Gather(TQRows rows, TQBatch& batch) const;
  void Restore(TQArchiveReader& archive);
  void Save(TQArchiveWriter& archive) const;

 private:
  // The position of each is the width that is stored.
  using Indexes = std::variant<TQArrayUByte, TQArrayUShort, TQArrayULong>;

  uint32_t GetIndex(int32_t row) const;
  uint32_t CountStrings() const { return domain_ ? domain_->Count() : 0; }
  void WidenFor(uint32_t index);

  std::shared_ptr<TQDomain> domain_;
  Indexes indexes_;
};

}  // namespace tq
