#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <forward_list>
#include <span>
#include <utility>
#include <variant>
#include <vector>

#include "cubestore/column_spec.h"
#include "os/large_memory.h"
#include "utilkit/basic_date_time.h"

class TQDomain;

// The cells of many rows in one flat, typed array: what TQColumn::ReadCells and TQFormula::Evaluate fill.
//
//   TQBatch batch;
//   price->ReadCells(TQRows::Range(0, row_count), batch);
//   if (batch.Holds<double>() && !batch.HasMarks()) {
//     for (double cell : batch.GetCells<double>()) total += cell;
//   }
//
// The type of the cells is one of:
//
//   int32_t, uint32_t, double, TQBasicVornTime, TQBasicVornDate, TQBasicVornDateTime    a column of that type
//   const TQString*    a string or blob column; never null
//   TQDomainIndex      an indexed string column, or a view of one: see GetDomain
//   TQBool             conditions
//   TQValue            anything else
//
// An empty or error cell has a mark, in a batch of any type, and its place in the array holds nothing of interest.
// GetValue serves every type and every cell, so a reader needs fast loops only for the types that it cares about.
//
// Texts are borrowed from the column or the domain: use them before either changes. Reusing a batch reuses its memory.

// The position of a string in a domain.
enum class TQDomainIndex : uint32_t {};

struct TQCellMark {
  enum class Kind : uint8_t { None, Empty, Error };

  Kind kind = Kind::None;
  bool no_source_row = false;  // a view's row that leads to no row of its base, as in an outer join
  int32_t code = 0;            // the value's payload word
};

class TQ_EXPORT TQBatch {
  // Constructs the cells of a growing array without filling them, so that what grows it can fill them in one block.
  template <class Cell>
  struct Allocator : tq::os::LargeAllocator<Cell> {
    Allocator() = default;
    template <class Other>
    Allocator(const Allocator<Other>&) {}

    template <class Item, class... Arguments>
    void construct(Item* place, Arguments&&... arguments) {
      ::new (static_cast<void*>(place)) Item(std::forward<Arguments>(arguments)...);
    }
    template <class Item>
    void construct(Item* place) {
      ::new (static_cast<void*>(place)) Item;
    }
  };
  template <class Cell>
  using Array = std::vector<Cell, Allocator<Cell>>;

 public:
  TQBatch() = default;
  TQBatch(TQBatch&&) = default;
  TQBatch& operator=(TQBatch&&) = default;

  // Reading.

  size_t GetSize() const { return size_; }

  template <class Cell>
  bool Holds() const {
    return std::holds_alternative<Array<Cell>>(cells_);
  }
  // Empty when the cells are of another type.
  template <class Cell>
  std::span<const Cell> GetCells() const {
    const auto* cells = std::get_if<Array<Cell>>(&cells_);
    return cells ? std::span<const Cell>(*cells) : std::span<const Cell>();
  }
  // Calls the visitor with the span of cells, whatever their type.
  template <class Visitor>
  decltype(auto) Visit(Visitor&& visitor) const {
    return std::visit([&](const auto& cells) -> decltype(auto) { return visitor(std::span(cells)); }, cells_);
  }
  // Gives the strings of TQDomainIndex cells, and their ranks.
  const TQDomain* GetDomain() const { return domain_; }

  bool HasMarks() const { return !marks_.empty(); }
  bool IsMarked(size_t position) const { return HasMarks() && marks_[position].kind != TQCellMark::Kind::None; }
  TQCellMark GetMark(size_t position) const { return HasMarks() ? marks_[position] : TQCellMark(); }

  TQValue GetValue(size_t position) const;
  // Of an unmarked cell in a batch of texts or domain indexes.
  const TQString& GetText(size_t position) const;

  // Filling.

  // Starts anew without marks, and answers the cells for the caller to fill.
  template <class Cell>
  std::span<Cell> Reset(size_t size, const TQDomain* domain = nullptr) {
    Forget(size, domain);
    auto& cells = Holds<Cell>() ? std::get<Array<Cell>>(cells_) : cells_.emplace<Array<Cell>>();
    const size_t old_size = cells.size();
    cells.resize(size);
    if (size > old_size) std::fill(cells.begin() + static_cast<std::ptrdiff_t>(old_size), cells.end(), Cell());
    return cells;
  }
  // Starts anew with the error Invalid in every cell.
  void ResetToErrors(size_t size) { ResetToCopies(size, ValueError::Invalid); }
  void ResetToCopies(size_t size, const TQValue& value);
  // Marks a cell with a value that is empty or an error.
  void Mark(size_t position, const TQValue& value, bool no_source_row = false);
  // Makes plain marks of those that say "no source row".
  void ForgetSourceRows();

  // Where the cells that these two bring are of another type, the batch turns into one of TQValue.

  // Stores the value in an unmarked cell, or marks the cell with it.
  void SetValue(size_t position, TQValue value);
  void Append(TQBatch other);

  // Gives each cell the contents of the one whose position is listed for it.
  void Rearrange(std::span<const uint32_t> positions);
  // Where the unmarked cells of a batch of TQValue are all of one type, and no texts, it turns into one of that type.
  void Narrow();

  // Converts the unmarked cells as an on-the-fly column of that type does. Blob and Any leave them as they are.
  void ConvertTo(ColumnType type);

 private:
  template <class... Cell>
  using OneArrayOf = std::variant<Array<Cell>...>;

  void Forget(size_t size, const TQDomain* domain);
  template <class Cell>
  void ConvertTo();

  OneArrayOf<TQValue, int32_t, uint32_t, double, TQBasicVornTime, TQBasicVornDate, TQBasicVornDateTime, const TQString*,
             TQDomainIndex, TQBool>
      cells_;
  size_t size_ = 0;
  Array<TQCellMark> marks_;  // empty, or one for each cell
  const TQDomain* domain_ = nullptr;
  std::forward_list<TQString> own_texts_;
};
