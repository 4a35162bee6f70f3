/*
 * Stores a column as one default value plus a map from row to value for the rows that differ, with
 * flags_ telling which rows are in the map. Reading a cell asks the flag first, then takes the
 * map's value or the default. SetValue, SetRowCount and Restore have to keep flags and map in
 * step, because the lookup in At uses what the map finds without checking it.
 */
#include "columns/sparse_column.h"

#include <algorithm>

#include "corekit/object_archive.h"
#include "cubestore/domain.h"
#include "graph/node_document.h"
#include "tqldb/instruction.h"

TQ_DEFINE_CREATABLE_CLASS(TQSparseValueColumn, TQStoredColumn);

namespace {

// Lists and calls are only borrowed by their values, and would not last.
bool CanBeKept(const TQValue& value) { return !value.GetList() && !value.GetInstruction(); }

TQValue ReadCell(TQArchiveReader& archive, TQReferenceTable* references) {
  TQValue value;
  value.Read(archive, references, nullptr);
  if (CanBeKept(value)) return value;
  delete value.GetInstruction();
  archive.Fail();
  return {};
}

}  // namespace

void TQSparseValueColumn::Describe(const TQColumnSpec& spec) {
  default_ = CanBeKept(spec.default_value) ? spec.default_value : ValueError::Invalid;
}

TQColumnSpec TQSparseValueColumn::GetSpec() const {
  TQColumnSpec spec = TQStoredColumn::GetSpec();
  spec.default_value = default_;
  return spec;
}

TQSuccess TQSparseValueColumn::GetValue(int32_t row, TQValue& value) const {
  return HasRow(row) ? tq::Give(value, At(row)) : NoSuchCell(value);
}

TQSuccess TQSparseValueColumn::SetValue(int32_t row, const TQValue& value) {
  if (!CanBeKept(value)) {
    // Goes no deeper than one call, since an error can be kept. The row then reads as Invalid, and
    // the caller still gets a failure.
    SetValue(row, ValueError::Invalid);
    return TQFailure(ValueError::Invalid);
  }
  // INT32_MAX is turned away because row + 1 would overflow. Setting row 5 of 3 rows grows the
  // column to 6, and rows 3 and 4 get no map entry.
  if (row < 0 || row == INT32_MAX || !GrowTo(row + 1)) return TQSuccess::Failure();
  // Equal is not enough: a text in another case, or a date with a time, would read back as the default.
  const bool is_exception = !value.IsSameAs(default_);
  flags_.SetAt(row, is_exception);
  if (is_exception) {
    exceptions_[row] = value;
  } else {
    exceptions_.erase(row);
  }
  return TQSuccess::Ok();
}

TQSuccess TQSparseValueColumn::Compact() {
  flags_.FreeExtra();
  return TQSuccess::Ok();
}

TQSuccess TQSparseValueColumn::SetRowCount(int32_t count) {
  if (!flags_.SetSize(count)) return TQSuccess::Failure();
  // Cutting to 4 rows with exceptions at 2, 4 and 7 erases 4 and 7; growing erases nothing.
  exceptions_.erase(exceptions_.lower_bound(count), exceptions_.end());
  return TQSuccess::Ok();
}

void TQSparseValueColumn::Restore(TQArchiveReader& archive) {
  TQStoredColumn::Restore(archive);
  const int32_t count = archive.ReadCount();
  for (int32_t row = 0; row < GetLength() && !archive.HasFailed(); ++row) {
    // Row numbers are not in the stream: the values come in ascending row order, as the map gives
    // them to Save, and go to the flagged rows in turn.
    if (flags_.GetAt(row)) exceptions_.emplace_hint(exceptions_.end(), row, ReadCell(archive, GetStore()));
  }
  if (count != std::ssize(exceptions_)) archive.Fail();
  default_ = ReadCell(archive, GetStore());
  // The count once more. In older documents it can be too low.
  archive.ReadValue<uint32_t>();
}

void TQSparseValueColumn::Save(TQArchiveWriter& archive) const {
  TQStoredColumn::Save(archive);
  const auto count = static_cast<uint32_t>(exceptions_.size());
  archive << count;
  for (const auto& [row, value] : exceptions_) value.Write(archive, GetStore());
  default_.Write(archive, GetStore());
  archive << count;
}
