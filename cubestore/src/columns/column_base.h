#pragma once

#include <memory>

#include "columns/column_formula.h"
#include "columns/column_frame.h"
#include "cubestore/batch.h"
#include "cubestore/column.h"
#include "cubestore/row_block.h"
#include "graph/dependency_node.h"

// The column classes:
//
//   _TQColumn                    the description and the formula; no cells
//     TQOnTheFlyColumn           computed by its formula, or a view of a base column through index columns
//     TQStoredColumn             a flag for each row
//       tq::TypedColumn<Cells>   one cell of one type for each row: the stored, indexed and blob columns
//       TQSparseValueColumn      a default value and exceptions
//
// Whatever touches many rows goes through ReadCells, and writes row numbers with TQStoredULongColumn::Assign.

class TQOnTheFlyColumn;

namespace tq {

// The order of CompareRows, told in terms of what ReadCells gives, so that a sort can work on a batch.
//
// Unless it is None or Unknown, unmarked cells come first; then the marked ones, by CompareValues; and last those with
// no source row, which tie.
enum class CellOrder {
  ByValue,  // by CompareValues: texts follow the alphabet and ignore case
  ByCell,   // as the cells compare in C++: texts byte by byte, and domain indexes by their ranks
  None,     // all rows tie
  Unknown,  // only CompareRows can tell
};

// -1, 0 or 1 in the order of values. Pairs that have none go by type and then by payload, so that equal ones meet.
TQ_EXPORT int CompareValues(const TQValue& a, const TQValue& b);

}  // namespace tq

class TQ_EXPORT _TQColumn : public TQColumn, public TQDependencyNode {
  TQ_DECLARE_CLASS();

 public:
  explicit _TQColumn(ColumnType type = ColumnType::Long, StorageKind storage = StorageKind::OnTheFly);
  ~_TQColumn() override;

  // A new column as described, for the frame to take in; null when there is no such kind.
  static std::unique_ptr<_TQColumn> Create(const TQColumnSpec& spec, tq::ColumnFrame& frame);

  using TQDependencyNode::GetName;
  // Null when the column has outlived it.
  tq::ColumnFrame* GetFrame() const;
  ColumnType GetType() const { return type_; }
  const TQString& GetDomainName() const { return domain_name_; }
  Aggregation GetAggregation() const { return aggregation_; }
  StorageKind GetStorageKind() const { return storage_; }
  tq::ColumnFormula* GetFormula() const { return formula_.get(); }
  // What would create a persistent column like this one.
  virtual TQColumnSpec GetSpec() const;
  // What GetValue gives, without its status.
  TQValue GetCell(int32_t row) const;
  virtual tq::CellOrder GetCellOrder() const { return tq::CellOrder::None; }
  // Null for any other class. The storage kind is only a description, and no ground for a cast.
  virtual const TQOnTheFlyColumn* AsOnTheFly() const { return nullptr; }
  // Stores the buffer's cells from a row on. One that cannot be stored becomes the error Invalid.
  virtual void WriteBuffer(int32_t /*first_row*/, int32_t /*count*/, const TQRowBuffer&) {}
  // Makes a column that stores cells at least this long.
  virtual TQSuccess GrowTo(int32_t /*count*/) { return TQSuccess::Ok(); }

  TQSuccess GetLong(int32_t, int32_t&) const override { return TQSuccess::Failure(); }
  TQSuccess GetULong(int32_t, uint32_t&) const override { return TQSuccess::Failure(); }
  TQSuccess GetDouble(int32_t, double&) const override { return TQSuccess::Failure(); }
  TQSuccess GetText(int32_t, TQString&) const override { return TQSuccess::Failure(); }
  TQSuccess GetValue(int32_t, TQValue& value) const override { return NoSuchCell(value); }
  TQSuccess GetDate(int32_t, TQBasicVornDate&) const override { return TQSuccess::Failure(); }
  TQSuccess GetTime(int32_t, TQBasicVornTime&) const override { return TQSuccess::Failure(); }
  TQSuccess GetDateTime(int32_t, TQBasicVornDateTime&) const override { return TQSuccess::Failure(); }
  TQSuccess GetCellKey(int32_t, TQString&) const override { return TQSuccess::Failure(); }
  TQSuccess FindRow(const TQValue& key, int32_t& row) const final;

  TQSuccess SetLong(int32_t, int32_t) override { return TQSuccess::Failure(); }
  TQSuccess SetULong(int32_t, uint32_t) override { return TQSuccess::Failure(); }
  TQSuccess SetDouble(int32_t, double) override { return TQSuccess::Failure(); }
  TQSuccess SetText(int32_t, const TQString&) override { return TQSuccess::Failure(); }
  TQSuccess SetValue(int32_t, const TQValue&) override { return TQSuccess::Failure(); }
  TQSuccess SetDate(int32_t, TQBasicVornDate) override { return TQSuccess::Failure(); }
  TQSuccess SetTime(int32_t, TQBasicVornTime) override { return TQSuccess::Failure(); }
  TQSuccess SetDateTime(int32_t, TQBasicVornDateTime) override { return TQSuccess::Failure(); }
  TQSuccess NewFormula(TQFormula*&) override { return TQSuccess::Failure(); }

  TQSuccess GetName(TQString& name) const final { return tq::Give(name, GetName()); }
  TQSuccess GetFrame(TQFrame*& frame) const final;
  TQSuccess GetType(ColumnType& type) const final { return tq::Give(type, type_); }
  TQSuccess GetDomainName(TQString& name) const final { return tq::Give(name, domain_name_); }
  TQSuccess GetAggregation(Aggregation& aggregation) const final { return tq::Give(aggregation, aggregation_); }
  TQSuccess GetStorageKind(StorageKind& storage) const final { return tq::Give(storage, storage_); }
  TQSuccess GetFormula(TQFormula*& formula) const final;
  TQSuccess SetType(ColumnType type) final { return tq::Give(type_, type); }
  TQSuccess SetDomainName(const TQString& name) final { return tq::Give(domain_name_, name); }
  TQSuccess SetAggregation(Aggregation aggregation) final { return tq::Give(aggregation_, aggregation); }
  TQSuccess SetStorageKind(StorageKind storage) final { return tq::Give(storage_, storage); }
  TQSuccess SetFormula(TQFormula* formula) final;
  TQSuccess SetDomain(TQDomain*) override { return TQSuccess::Failure(); }
  ColumnAttribute GetAttribute() const final { return attribute_; }

  TQSuccess Invalidate() final { return SpreadInvalidation(); }
  bool IsValid() const final { return TQDependencyNode::IsValid(); }
  TQSuccess Refresh() final;
  int CompareRows(int32_t, int32_t) const override { return 0; }
  TQSuccess SetFrame(TQFrame* frame) final;
  TQSuccess Compact() override { return TQSuccess::Failure(); }
  TQSuccess SetRowCount(int32_t) override { return TQSuccess::Failure(); }
  TQSuccess GetIndexChain(std::vector<TQColumn*>&) const override { return TQSuccess::Failure(); }
  TQSuccess SetIndexChain(std::span<TQColumn* const>) override { return TQSuccess::Failure(); }
  TQSuccess GetBaseColumn(TQColumn*&) const override { return TQSuccess::Failure(); }
  TQSuccess SetBaseColumn(TQColumn*) override { return TQSuccess::Failure(); }
  // Cell by cell, into a batch of values.
  void ReadCells(TQRows rows, TQBatch& batch) const override;
  TQValue GetReference() const final;
  TQNode& AsNode() final { return *this; }

  void Restore(TQArchiveReader& archive) override;
  void Save(TQArchiveWriter& archive) const override;

 protected:
  // Takes from the spec what only this class keeps of it. The column is in its frame's document by then.
  virtual void Describe(const TQColumnSpec&) {}
  virtual bool KeepsAggregation() const { return true; }
  void AdoptFormula(std::unique_ptr<tq::ColumnFormula> formula);

  static TQSuccess NoSuchCell() { return TQFailure(ValueError::Invalid); }
  static TQSuccess NoSuchCell(TQValue& value) {
    value = ValueError::Invalid;
    return NoSuchCell();
  }

 private:
  bool DiscardState() final;

  TQWeakPtr<tq::ColumnFrame> frame_;
  ColumnType type_;
  TQString domain_name_;
  Aggregation aggregation_ = Aggregation::None;
  StorageKind storage_;
  ColumnAttribute attribute_ = ColumnAttribute::Generated;
  std::unique_ptr<tq::ColumnFormula> formula_;
};
