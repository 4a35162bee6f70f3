#pragma once

#include <map>

#include "columns/stored_column.h"
#include "columns/typed_access.h"

// Values of any type: a default, and the rows that differ from it, which are the flagged ones. Its typed getters
// convert whatever a cell holds, even an empty value or an error.
class TQ_EXPORT TQSparseValueColumn final : public tq::TypedAccess<TQSparseValueColumn, TQStoredColumn> {
  TQ_DECLARE_CLASS();

 public:
  TQSparseValueColumn() : TypedAccess(ColumnType::Any, StorageKind::Sparse) {}

  template <class T>
  TQSuccess Get(int32_t row, T& value) const {
    return HasRow(row) ? tq::Give(value, static_cast<T>(At(row))) : NoSuchCell();
  }
  template <class T>
  TQSuccess Set(int32_t row, const T& value) {
    return SetValue(row, value);
  }

  TQSuccess GetValue(int32_t row, TQValue& value) const override;
  TQSuccess SetValue(int32_t row, const TQValue& value) override;
  int CompareRows(int32_t a, int32_t b) const override { return tq::CompareValues(GetCell(a), GetCell(b)); }
  tq::CellOrder GetCellOrder() const override { return tq::CellOrder::ByValue; }
  TQSuccess Compact() override;
  TQSuccess SetRowCount(int32_t count) override;
  TQColumnSpec GetSpec() const override;

  void Restore(TQArchiveReader& archive) override;
  void Save(TQArchiveWriter& archive) const override;

 private:
  bool KeepsAggregation() const override { return false; }
  void Describe(const TQColumnSpec& spec) override;
  const TQValue& At(int32_t row) const { return flags_.GetAt(row) ? exceptions_.find(row)->second : default_; }

  std::map<int32_t, TQValue> exceptions_;
  TQValue default_;
};
