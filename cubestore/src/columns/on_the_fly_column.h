#pragma once

#include <span>
#include <vector>

#include "columns/column_list.h"
#include "columns/typed_access.h"

// A column without cells of its own. With a formula it computes each when it is read. Without one it is a view: it
// passes the row through its chain of index columns, from the last to the first, and reads its base column there.
//
// An index cell that is empty or an error leads to no source row, except for a coded empty, which names another row of
// the same index column to follow instead.
class TQ_EXPORT TQOnTheFlyColumn final : public tq::TypedGetters<TQOnTheFlyColumn, _TQColumn> {
  TQ_DECLARE_CLASS();

 public:
  explicit TQOnTheFlyColumn(ColumnType type = ColumnType::Long) : TypedGetters(type), base_(this) {}

  // The column itself at first; null once the base is gone.
  _TQColumn* GetBaseColumn() const { return base_.Get(); }
  // Null for one that is gone.
  std::vector<_TQColumn*> GetIndexChain() const { return tq::GetPointers(chain_); }
  // Makes it a view of the source through the index. A view of a view reads that one's base, through both chains.
  void ShowThrough(_TQColumn& source, _TQColumn& index);

  // Deletes the former one. Null while that is running.
  tq::ColumnFormula* NewFormula();
  TQSuccess NewFormula(TQFormula*& formula) override;

  TQSuccess GetIndexChain(std::vector<TQColumn*>& chain) const override;
  TQSuccess SetIndexChain(std::span<TQColumn* const> chain) override;
  TQSuccess GetBaseColumn(TQColumn*& base) const override { return tq::Give(base, GetBaseColumn()); }
  TQSuccess SetBaseColumn(TQColumn* base) override;

  template <class T>
  TQSuccess Get(int32_t row, T& value) const {
    const TQValue cell = GetCell(row);
    return cell.IsEmptyOrError() ? TQSuccess::Failure() : tq::Give(value, static_cast<T>(cell));
  }
  TQSuccess Get(int32_t row, TQString& text) const;

  TQSuccess GetValue(int32_t row, TQValue& value) const override;
  void ReadCells(TQRows rows, TQBatch& batch) const override;
  int CompareRows(int32_t a, int32_t b) const override;
  tq::CellOrder GetCellOrder() const override;
  const TQOnTheFlyColumn* AsOnTheFly() const override { return this; }

  void Restore(TQArchiveReader& archive) override;
  void Save(TQArchiveWriter& archive) const override;

 private:
  bool KeepsAggregation() const override { return false; }

  bool MayRead(const TQColumn* column) const;

  bool IsInFrame(uint32_t row) const;
  TQSuccess Compute(int32_t row, TQValue& value) const;
  void ComputeCells(TQRows rows, TQBatch& batch) const;

  bool HasBase() const { return base_ && base_.Get() != this; }
  bool Resolve(uint32_t& row, TQValue& value) const;
  TQSuccess LookThrough(int32_t row, TQValue& value) const;
  void LookThroughCells(TQRows rows, TQBatch& batch) const;

  TQWeakPtr<_TQColumn> base_;
  tq::ColumnList chain_;
};
