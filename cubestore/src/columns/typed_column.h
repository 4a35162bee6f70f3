/*
 * Implements a column as two parallel arrays, the cells and one flag for each row, for whichever
 * cell storage and type it is given. Sets convert the value to the cell type and end in Store,
 * which writes cell and flag together; an empty value or an error is stored as a code with the
 * flag raised. Reads look at the flag first, because a code would otherwise pass for a value. Both
 * arrays must have the same length between calls, which is why resizing, appending and loading
 * check for a half-done change or undo it.
 */
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "columns/cell_arrays.h"
#include "columns/cell_conversion.h"
#include "columns/row_buffer.h"
#include "columns/stored_column.h"
#include "columns/typed_access.h"
#include "corekit/object_archive.h"

namespace tq {

// A column with one cell of one type for each row. A flagged row is empty or an error, and its cell holds the value's
// code in the column's own form.
template <class Cells, ColumnType kType>
class TQ_EXPORT TypedColumn : public TypedAccess<TypedColumn<Cells, kType>, TQStoredColumn> {
 public:
  using Cell = typename Cells::Cell;

  explicit TypedColumn(StorageKind storage = StorageKind::Stored)
      : TypedAccess<TypedColumn, TQStoredColumn>(kType, storage) {}

  bool IsFlagged(int32_t row) const { return this->flags_.GetAt(row); }
  bool MayHaveFlags() const { return may_have_flags_; }
  // Of plain cells. A flagged row's holds its code. Good until the column changes.
  std::span<const Cell> GetCells() const { return cells_.Span(); }

  template <class T>
  TQSuccess Get(int32_t row, T& value) const;
  template <class T>
  TQSuccess Set(int32_t row, const T& value);

  TQSuccess GetValue(int32_t row, TQValue& value) const final;
  TQSuccess SetValue(int32_t row, const TQValue& value) final;
  int CompareRows(int32_t a, int32_t b) const final;
  CellOrder GetCellOrder() const final { return kType == ColumnType::Blob ? CellOrder::None : CellOrder::ByCell; }
  TQSuccess Compact() final;
  TQSuccess SetRowCount(int32_t count) final;
  void ReadCells(TQRows rows, TQBatch& batch) const final;
  void WriteBuffer(int32_t first_row, int32_t count, const TQRowBuffer& buffer) final;

  void Restore(TQArchiveReader& archive) override;
  void Save(TQArchiveWriter& archive) const override;

 protected:
  Cells cells_;
  // False means that no row needs a flag check. True may outlast the last flagged row, since Store
  // raises it and does not lower it.
  bool may_have_flags_ = false;  // spares ReadCells a look at every row's flag

 private:
  static TQSuccess FailWithCode(const Cell& cell) {
    return TQSuccess::Failure(static_cast<uint16_t>(CodeOfCell(cell)));
  }

  const Cell* FindCell(int32_t row) const { return this->HasRow(row) ? cells_.Find(row) : nullptr; }
  TQSuccess Store(int32_t row, const Cell& cell, bool flagged);
  TQSuccess StoreCode(int32_t row, int32_t code);
  TQSuccess StoreError(int32_t row, ValueError error);
  template <class T>
  TQSuccess SetOrReject(int32_t row, const T& value);
  bool AppendBlock(int32_t count, const TQRowBuffer& buffer);
};

template <class Cells, ColumnType kType>
template <class T>
TQSuccess TypedColumn<Cells, kType>::Get([[maybe_unused]] int32_t row, [[maybe_unused]] T& value) const {
  if constexpr (Converts<kType, T>()) {
    const Cell* cell = FindCell(row);
    if (!cell) return this->NoSuchCell();
    // Typed getters answer a flagged row with a failure that carries its code, while GetValue
    // succeeds and hands the code over in the value.
    if (IsFlagged(row)) return FailWithCode(*cell);
    const TQSuccess status = Convert(*cell, value);
    // An indexed column reports a text that is no date like a flagged one.
    constexpr bool kReportsText = std::is_same_v<Cells, DomainCells> && !std::is_arithmetic_v<T>;
    return !status && kReportsText ? FailWithCode(*cell) : status;
  } else {
    return TQSuccess::Failure();
  }
}

template <class Cells, ColumnType kType>
TQSuccess TypedColumn<Cells, kType>::GetValue(int32_t row, TQValue& value) const {
  const Cell* cell = FindCell(row);
  if (!cell) return this->NoSuchCell(value);
  if (IsFlagged(row)) {
    value.SetCode(CodeOfCell(*cell));
  } else {
    value = *cell;
  }
  return TQSuccess::Ok();
}

template <class Cells, ColumnType kType>
void TypedColumn<Cells, kType>::ReadCells(TQRows rows, TQBatch& batch) const {
  cells_.Gather(rows, batch);
  if (!may_have_flags_) return;
  rows.ForEach([&](size_t position, uint32_t unsigned_row) {
    const auto row = static_cast<int32_t>(unsigned_row);
    // Gather is not given the flags, so flagged rows are marked after it. Here position is the
    // place in the batch, and row the one in the column.
    if (this->flags_.GetBit(row)) batch.Mark(position, this->GetCell(row));
  });
}

template <class Cells, ColumnType kType>
int TypedColumn<Cells, kType>::CompareRows(int32_t a, int32_t b) const {
  if (kType == ColumnType::Blob) return 0;
  // Cells are compared directly when both rows exist and neither is flagged; a code compared as a
  // cell would sort among the values.
  if (FindCell(a) && FindCell(b) && !IsFlagged(a) && !IsFlagged(b)) return cells_.Compare(a, b);
  return CompareValues(this->GetCell(a), this->GetCell(b));
}

template <class Cells, ColumnType kType>
TQSuccess TypedColumn<Cells, kType>::Store(int32_t row, const Cell& cell, bool flagged) {
  // Grows to row, not row + 1, as the cell and flag of the row itself are added here. With 3 rows
  // and row 5, GrowTo makes 5, Set puts in cell 5 and Add brings the flags to 6. The flag comes
  // last, so a failed Set leaves no flag without a cell. INT32_MAX is refused because the length
  // after it would not fit.
  if (row < 0 || row == INT32_MAX || !this->GrowTo(row) || !cells_.Set(row, cell)) return TQSuccess::Failure();
  if (this->HasRow(row)) {
    this->flags_.SetAt(row, flagged);
  } else {
    this->flags_.Add(flagged);
  }
  may_have_flags_ |= flagged;
  return TQSuccess::Ok();
}

template <class Cells, ColumnType kType>
TQSuccess TypedColumn<Cells, kType>::StoreCode(int32_t row, int32_t code) {
  return Store(row, CellOfCode<Cell>(code), /*flagged=*/true);
}

template <class Cells, ColumnType kType>
TQSuccess TypedColumn<Cells, kType>::StoreError(int32_t row, ValueError error) {
  // A set with a bad value marks the cell and also fails, so the caller learns of the error at
  // once and later readers find it in the row.
  StoreCode(row, static_cast<int32_t>(error));
  return TQFailure(error);
}

template <class Cells, ColumnType kType>
template <class T>
TQSuccess TypedColumn<Cells, kType>::Set([[maybe_unused]] int32_t row, [[maybe_unused]] const T& value) {
  if constexpr (Converts<kType, T>()) {
    Cell cell{};
    const TQSuccess converted = Convert(value, cell);
    if (converted.IsSuccess()) return Store(row, cell, /*flagged=*/false);
    if (kType == ColumnType::Time && std::is_same_v<T, TQString>) return StoreError(row, ValueError::WrongArgument);
    const TQSuccess invalid = StoreError(row, ValueError::Invalid);
    // Where the formatter failed, its answer is passed on.
    return std::is_arithmetic_v<Cell> || std::is_arithmetic_v<T> ? invalid : converted;
  } else {
    return TQSuccess::Failure();
  }
}

template <class Cells, ColumnType kType>
template <class T>
TQSuccess TypedColumn<Cells, kType>::SetOrReject(int32_t row, const T& value) {
  // A date column refuses a signed number without touching the cell.
  constexpr bool kHasSetter = Converts<kType, T>() || (kType == ColumnType::Date && std::is_arithmetic_v<T>);
  // Set changes nothing for a pair without a conversion, so such types are sent to StoreError to
  // leave Invalid in the cell.
  return kHasSetter ? Set(row, value) : StoreError(row, ValueError::Invalid);
}

template <class Cells, ColumnType kType>
TQSuccess TypedColumn<Cells, kType>::SetValue(int32_t row, const TQValue& value) {
  switch (value.GetType()) {
    case ValueType::Empty:
    case ValueType::Error:
      // Empty values and errors are ordinary content, so storing one succeeds, unlike StoreError.
      return StoreCode(row, value.GetWord());
    case ValueType::String:
      return SetOrReject(row, value.AsText());
    case ValueType::Long:
      return SetOrReject(row, value.AsLong());
    case ValueType::ULong:
      return SetOrReject(row, value.AsULong());
    case ValueType::Double:
      return SetOrReject(row, value.AsDouble());
    case ValueType::Date:
      return SetOrReject(row, value.AsDate());
    case ValueType::Time:
      return SetOrReject(row, value.AsTime());
    case ValueType::DateTime:
      return SetOrReject(row, value.AsDateTime());
    default:
      return StoreError(row, ValueError::Invalid);
  }
}

template <class Cells, ColumnType kType>
void TypedColumn<Cells, kType>::WriteBuffer(int32_t first_row, int32_t count, const TQRowBuffer& buffer) {
  constexpr ColumnType kCellType = kType == ColumnType::Blob ? ColumnType::String : kType;
  const bool needs_no_conversion = ColumnTypeOf(buffer.type) == kCellType;
  // A block can be added only right behind the last row: with 10 rows, first_row 10 qualifies and
  // 8 does not. A failed append has changed nothing, so the rows can still go in one by one.
  if (count > 0 && needs_no_conversion && first_row == this->GetLength() && AppendBlock(count, buffer)) return;
  TQStoredColumn::WriteBuffer(first_row, count, buffer);
}

// False, with nothing changed, when the cells cannot be had.
template <class Cells, ColumnType kType>
bool TypedColumn<Cells, kType>::AppendBlock(int32_t count, const TQRowBuffer& buffer) {
  const int32_t first_row = this->GetLength();
  if constexpr (std::is_same_v<Cell, TQString>) {
    if (!this->flags_.SetSize(first_row + count)) return false;
    const bool stored = cells_.AddEach(count, [&buffer](size_t i) { return ReadText(buffer, i); });
    if (!stored) SetRowCount(first_row);
    return stored;
  } else {
    if (!SetRowCount(first_row + count)) return false;
    // Needs the buffer to hold packed cells in the column's own layout; three doubles from row 10
    // on are 24 bytes. WriteBuffer has made sure that count is above zero, so the element at
    // first_row exists.
    std::memcpy(&cells_.Span()[first_row], buffer.data, count * sizeof(Cell));
    return true;
  }
}

template <class Cells, ColumnType kType>
TQSuccess TypedColumn<Cells, kType>::SetRowCount(int32_t count) {
  if (!cells_.Resize(count)) return TQSuccess::Failure();
  if (this->flags_.SetSize(count).IsSuccess()) return TQSuccess::Ok();
  // The flags did not change size, so GetLength() is still the old length, and the cells go back
  // to it.
  cells_.Resize(this->GetLength());
  return TQSuccess::Failure();
}

template <class Cells, ColumnType kType>
TQSuccess TypedColumn<Cells, kType>::Compact() {
  this->flags_.FreeExtra();
  cells_.Compact();
  return TQSuccess::Ok();
}

template <class Cells, ColumnType kType>
void TypedColumn<Cells, kType>::Restore(TQArchiveReader& archive) {
  TQStoredColumn::Restore(archive);
  cells_.Restore(archive);
  if (cells_.GetSize() != this->GetLength()) archive.Fail();
  // Not in the stream, so it is worked out from the flags, a 32-bit word at a time.
  may_have_flags_ = std::ranges::any_of(this->flags_.Span(), [](uint32_t word) { return word != 0; });
}

template <class Cells, ColumnType kType>
void TypedColumn<Cells, kType>::Save(TQArchiveWriter& archive) const {
  TQStoredColumn::Save(archive);
  cells_.Save(archive);
}

}  // namespace tq
