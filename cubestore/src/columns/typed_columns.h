#pragma once

#include <cstdint>
#include <span>

#include "columns/cell_arrays.h"
#include "columns/stored_column.h"
#include "columns/typed_access.h"
#include "utilkit/date_array.h"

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

 private:
  const Cell* FindCell(int32_t row) const { return this->HasRow(row) ? cells_.Find(row) : nullptr; }
  TQSuccess Store(int32_t row, const Cell& cell, bool flagged);
  TQSuccess StoreCode(int32_t row, int32_t code);
  TQSuccess StoreError(int32_t row, ValueError error, TQSuccess answer);
  template <class T>
  TQSuccess SetOrReject(int32_t row, const T& value);
  bool AppendBlock(int32_t count, const TQRowBuffer& buffer);
};

extern template class TypedColumn<PlainCells<TQArraySLong>, ColumnType::Long>;
extern template class TypedColumn<PlainCells<TQArrayULong>, ColumnType::ULong>;
extern template class TypedColumn<PlainCells<TQArrayDouble>, ColumnType::Double>;
extern template class TypedColumn<PlainCells<TQArrayTQBasicVornTime>, ColumnType::Time>;
extern template class TypedColumn<PlainCells<TQArrayTQBasicVornDate>, ColumnType::Date>;
extern template class TypedColumn<PlainCells<TQArrayTQBasicVornDateTime>, ColumnType::DateTime>;
extern template class TypedColumn<PlainCells<TQArrayTQString>, ColumnType::String>;
extern template class TypedColumn<PlainCells<TQArrayTQString>, ColumnType::Blob>;
extern template class TypedColumn<DomainCells, ColumnType::String>;

template <class Array, ColumnType kType>
using PlainColumn = TypedColumn<PlainCells<Array>, kType>;

}  // namespace tq

class TQ_EXPORT TQStoredIntegerColumn final : public tq::PlainColumn<TQArraySLong, ColumnType::Long> {
  TQ_DECLARE_CLASS();
};

// Also serves as the index columns of derived frames.
class TQ_EXPORT TQStoredULongColumn final : public tq::PlainColumn<TQArrayULong, ColumnType::ULong> {
  TQ_DECLARE_CLASS();

 public:
  // Makes these the column's cells, none of them flagged, in no more memory than they need. Use SetValue afterwards for
  // the rows that are to be empty.
  TQSuccess Assign(std::span<const uint32_t> cells);
  // A flagged row's holds its code. Good until the column changes.
  std::span<const uint32_t> GetCells() const { return cells_.Span(); }
};

class TQ_EXPORT TQStoredDoubleColumn final : public tq::PlainColumn<TQArrayDouble, ColumnType::Double> {
  TQ_DECLARE_CLASS();
};

class TQ_EXPORT TQStoredTimeColumn final : public tq::PlainColumn<TQArrayTQBasicVornTime, ColumnType::Time> {
  TQ_DECLARE_CLASS();
};

class TQ_EXPORT TQStoredDateColumn final : public tq::PlainColumn<TQArrayTQBasicVornDate, ColumnType::Date> {
  TQ_DECLARE_CLASS();
};

class TQ_EXPORT TQStoredDateTimeColumn final
    : public tq::PlainColumn<TQArrayTQBasicVornDateTime, ColumnType::DateTime> {
  TQ_DECLARE_CLASS();
};

class TQ_EXPORT TQStoredStringColumn final : public tq::PlainColumn<TQArrayTQString, ColumnType::String> {
  TQ_DECLARE_CLASS();
};

class TQ_EXPORT TQBlobColumn final : public tq::PlainColumn<TQArrayTQString, ColumnType::Blob> {
  TQ_DECLARE_CLASS();

 public:
  TQSuccess GetCellKey(int32_t row, TQString& key) const override;

 private:
  void Describe(const TQColumnSpec&) override {}
};

// It shares its domain with the document, which does not delete one that is in use.
class TQ_EXPORT TQIndexedStringColumn final : public tq::TypedColumn<tq::DomainCells, ColumnType::String> {
  TQ_DECLARE_CLASS();

 public:
  TQIndexedStringColumn() : TypedColumn(StorageKind::Indexed) {}

  TQSuccess SetDomain(TQDomain* domain) override;
  void Restore(TQArchiveReader& archive) override;

 private:
  void Describe(const TQColumnSpec& spec) override;
};
