#pragma once

#include <cstdint>
#include <span>

#include "columns/typed_column.h"
#include "utilkit/date_array.h"

namespace tq {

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
  // The same, in the storage of these.
  TQSuccess Assign(tq::os::LargeVector<uint32_t> cells);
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

class TQ_EXPORT TQStoredStringColumn final : public tq::TypedColumn<tq::TextCells, ColumnType::String> {
  TQ_DECLARE_CLASS();
};

class TQ_EXPORT TQBlobColumn final : public tq::TypedColumn<tq::TextCells, ColumnType::Blob> {
  TQ_DECLARE_CLASS();

 public:
  TQSuccess GetCellKey(int32_t row, TQString& key) const override;

 private:
  bool KeepsAggregation() const override { return false; }
};

// It shares its domain with the document, which does not delete one that is in use.
class TQ_EXPORT TQIndexedStringColumn final : public tq::TypedColumn<tq::DomainCells, ColumnType::String> {
  TQ_DECLARE_CLASS();

 public:
  TQIndexedStringColumn() : TypedColumn(StorageKind::Indexed) {}

  TQSuccess SetDomain(TQDomain* domain) override;
  // Null until the column is in a document.
  const TQDomain* GetDomain() const { return cells_.GetDomain(); }
  // Answers visit(indexes), with the index in the domain of every row's string, in the width in which it is kept. A
  // flagged row's holds its code. Good until the column changes.
  template <class Visit>
  decltype(auto) VisitIndexes(Visit visit) const {
    return cells_.VisitIndexes(visit);
  }
  // Moves its strings into the document's domain of its domain name, when it uses another one, and then uses that.
  void JoinNamedDomain();
  void Restore(TQArchiveReader& archive) override;
  void Save(TQArchiveWriter& archive) const override;

 private:
  // The column's own name when it names no domain.
  const TQString& GetNamedDomain() const;
  std::shared_ptr<TQDomain> FindNamedDomain() const;
  void Describe(const TQColumnSpec& spec) override;
};

namespace tq {

// The column as a stored column of this class none of whose rows is empty or an error, so that its cells are its
// values as they stand and a kernel may read them in place; null for any other column, and for null.
template <class Column, class AnyColumn>
const Column* AsPlainStored(const AnyColumn* column) {
  const auto* typed = dynamic_cast<const Column*>(column);
  return typed && !typed->MayHaveFlags() ? typed : nullptr;
}

// Answers visit(cells) with the cells of a column that is such a stored column of numbers (doubles, longs or unsigned
// longs); false for any other column.
template <class Visit>
bool VisitPlainNumbers(const _TQColumn* column, Visit visit) {
  if (const auto* doubles = AsPlainStored<TQStoredDoubleColumn>(column)) return visit(doubles->GetCells());
  if (const auto* longs = AsPlainStored<TQStoredIntegerColumn>(column)) return visit(longs->GetCells());
  if (const auto* ulongs = AsPlainStored<TQStoredULongColumn>(column)) return visit(ulongs->GetCells());
  return false;
}

}  // namespace tq
