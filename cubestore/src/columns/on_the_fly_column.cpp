/*
 * Answers reads of a column that stores no cells, either by evaluating its formula or by sending
 * rows through index columns to a base column. A formula goes first where there is one. Single
 * reads take rows down the chain with Resolve, batches with Descenders; both rely on Follow for
 * what an index cell means, so a change there reaches both. Results are converted to the column's
 * own type last. The base and the indexes are held weakly and may be gone at the next read, so
 * each read tests for null.
 */
#include "columns/on_the_fly_column.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "columns/cell_types.h"
#include "columns/typed_columns.h"
#include "corekit/container_forms.h"
#include "graph/loading.h"
#include "graph/node_pool.h"

TQ_DEFINE_CREATABLE_CLASS(TQOnTheFlyColumn, _TQColumn);

namespace {

// A row that no column has.
constexpr uint32_t kNoRow = UINT32_MAX;

void ConvertValue(TQValue& value, ColumnType type) {
  if (value.IsEmptyOrError()) return;
  tq::WithCellType(type, [&]<class Cell>(std::type_identity<Cell>) { value = static_cast<Cell>(value); });
}

// Takes a row one step down the chain. False when it ends here, with the value that the view shows for it.
bool Follow(const _TQColumn* index, uint32_t& row, bool raw, TQValue& value) {
  // An index that is gone reads as an error, which ends the descent below.
  TQValue cell = index ? index->GetCell(static_cast<int32_t>(row)) : ValueError::Invalid;
  // A coded empty is followed for one step only. If the cell at row 5 is coded with 2 and cell 2
  // holds 9, the row becomes 9; if cell 2 is itself empty or an error, the row goes on as 2.
  if (!raw && cell.IsCodedEmpty() && !cell.IsUnset()) {
    row = static_cast<uint32_t>(cell.GetCodedEmpty());
    cell = index->GetCell(cell.GetCodedEmpty());
    if (cell.IsEmptyOrError()) return true;
  }
  if (!cell.IsEmptyOrError()) {
    row = static_cast<uint32_t>(cell);
    return true;
  }
  // An ordinary reader gets a plain empty value, without any code. A raw reader keeps the code,
  // and an empty without one is marked as unset for it.
  if (cell.IsEmpty() && !raw) cell = TQValue();
  if (cell.IsEmpty() && raw && !cell.IsCodedEmpty()) cell.SetUnset();
  value = std::move(cell);
  return false;
}

// Rows on their way down a chain, all at once. A range stays one until it meets the first index, which then gives all
// their next rows in one block where it can.
class Descenders {
 public:
  explicit Descenders(TQRows rows) : range_(rows) {}

  TQRows GetRows() const { return range_ ? *range_ : TQRows::List(rows_); }

  void PassThrough(const _TQColumn* index) {
    // Only a stored column lets its cells be read directly. For another kind the span stays empty,
    // so each row takes the slow path through Follow.
    const auto* stored = dynamic_cast<const TQStoredULongColumn*>(index);
    const std::span<const uint32_t> cells = stored ? stored->GetCells() : std::span<const uint32_t>();
    const bool may_have_flags = stored && stored->MayHaveFlags();
    if (range_) {
      // Clearing the range makes GetRows hand out the list from here on. With no index in the
      // chain this is not reached, and the base gets the range itself.
      const TQRows range = *std::exchange(range_, std::nullopt);
      rows_.resize(range.GetSize());
      if (stored && !may_have_flags && tq::IsBlock(range, cells.size())) {
        std::copy_n(&cells[range[0]], range.GetSize(), rows_.begin());
        return;
      }
      range.ForEach([this](size_t position, uint32_t row) { rows_[position] = row; });
    }
    for (size_t position = 0; position < rows_.size(); ++position) {
      uint32_t& row = rows_[position];
      // A row that has stopped holds kNoRow, which lies beyond the cells and fails the test in the
      // other branch too, so its position is recorded once only. Flagged cells need Follow, as
      // their plain number is not a row to go to.
      if (row < cells.size() && !(may_have_flags && stored->IsFlagged(static_cast<int32_t>(row)))) [[likely]] {
        row = cells[row];
      } else if (TQValue value; row != kNoRow && !Follow(index, row, /*raw=*/false, value)) {
        stopped_.emplace_back(position, std::move(value));
        row = kNoRow;
      }
    }
  }

  void MarkStopped(TQBatch& batch) const {
    for (const auto& [position, value] : stopped_) batch.Mark(position, value, /*no_source_row=*/true);
  }

 private:
  std::optional<TQRows> range_;  // until the rows are in the list
  tq::os::LargeVector<uint32_t> rows_;
  std::vector<std::pair<size_t, TQValue>> stopped_;
};

}  // namespace

void TQOnTheFlyColumn::ShowThrough(_TQColumn& source, _TQColumn& index) {
  // A source with a formula is not looked through but becomes the base itself. Otherwise its base
  // and chain are copied: a source that reads B through I1 gives the chain I1, I2, so a row passes
  // I2, then I1, then B. Later changes to the source's chain do not reach this column.
  const TQOnTheFlyColumn* view = source.GetFormula() ? nullptr : source.AsOnTheFly();
  base_ = view ? view->base_ : &source;
  chain_ = view ? view->chain_ : tq::ColumnList();
  chain_.emplace_back(&index);
}

bool TQOnTheFlyColumn::MayRead(const TQColumn* column) const {
  const auto* own = dynamic_cast<const _TQColumn*>(column);
  // Null is allowed and stands for no column. Another one must be of this library's own kind,
  // which the callers' static_cast relies on, and in the same store.
  return !column || (own && GetStore() && own->GetStore() == GetStore());
}

TQSuccess TQOnTheFlyColumn::GetIndexChain(std::vector<TQColumn*>& chain) const {
  const std::vector<_TQColumn*> own = GetIndexChain();
  chain.assign(own.begin(), own.end());
  return TQSuccess::Ok();
}

TQSuccess TQOnTheFlyColumn::SetIndexChain(std::span<TQColumn* const> chain) {
  // The new chain is built aside, so that a refused column leaves the present one untouched.
  tq::ColumnList own;
  for (TQColumn* index : chain) {
    if (!MayRead(index)) return TQSuccess::Failure();
    own.emplace_back(static_cast<_TQColumn*>(index));
  }
  return tq::Give(chain_, own);
}

TQSuccess TQOnTheFlyColumn::SetBaseColumn(TQColumn* base) {
  return MayRead(base) ? tq::Give(base_, static_cast<_TQColumn*>(base)) : TQSuccess::Failure();
}

tq::ColumnFormula* TQOnTheFlyColumn::NewFormula() {
  // Replacing a running formula would delete it in the middle of its own evaluation.
  if (GetFormula() && GetFormula()->IsRunning()) return nullptr;
  AdoptFormula(tq::NewColumnFormula(GetPool()));
  return GetFormula();
}

TQSuccess TQOnTheFlyColumn::NewFormula(TQFormula*& formula) { return tq::GiveIfAny(formula, NewFormula()); }

TQSuccess TQOnTheFlyColumn::Get(int32_t row, TQString& text) const {
  TQValue value;
  const TQSuccess status = GetValue(row, value);
  return status.IsSuccess() ? value.GetText(text) : status;
}

TQSuccess TQOnTheFlyColumn::GetValue(int32_t row, TQValue& value) const {
  // For a view the value is also an input: a raw probe in it must reach Resolve unchanged, so
  // nothing may reset it before this.
  const TQSuccess status = GetFormula() ? Compute(row, value) : LookThrough(row, value);
  ConvertValue(value, GetType());
  return status;
}

void TQOnTheFlyColumn::ReadCells(TQRows rows, TQBatch& batch) const {
  if (GetFormula()) {
    ComputeCells(rows, batch);
  } else {
    LookThroughCells(rows, batch);
  }
  batch.ConvertTo(GetType());
}

// A column that has outlived its frame is as long as what it reads.
bool TQOnTheFlyColumn::IsInFrame(uint32_t row) const {
  const tq::ColumnFrame* frame = GetFrame();
  // A negative row turns into a huge unsigned one and fails here: -1 becomes 4294967295.
  return row < static_cast<uint32_t>(frame ? frame->GetRowCount() : INT32_MAX);
}

TQSuccess TQOnTheFlyColumn::Compute(int32_t row, TQValue& value) const {
  if (!IsInFrame(static_cast<uint32_t>(row))) return NoSuchCell(value);
  GetFormula()->Evaluate(static_cast<uint32_t>(row), value);
  // Success is judged by the value alone, so an empty result counts as a failure just as an error
  // does.
  return TQSuccess::If(!value.IsEmptyOrError());
}

void TQOnTheFlyColumn::ComputeCells(TQRows rows, TQBatch& batch) const {
  uint32_t highest = 0;
  if (rows.IsList()) {
    rows.ForEach([&](size_t, uint32_t row) { highest = std::max(highest, row); });
  } else if (rows.GetSize() > 0) {
    // The last row of a range is its highest, so one check serves for the whole batch.
    highest = rows[rows.GetSize() - 1];
  }
  if (IsInFrame(highest)) {
    GetFormula()->Evaluate(rows, batch);
  } else {
    // The class name is needed here: a plain call would come back to this override and recurse
    // without end.
    _TQColumn::ReadCells(rows, batch);
  }
}

// Takes a row down the whole chain. The value says on the way in whether this is a raw reading.
bool TQOnTheFlyColumn::Resolve(uint32_t& row, TQValue& value) const {
  // This must be read before the first Follow, which may overwrite the value.
  const bool raw = value.IsEmpty() && value.GetWord() == RawProbe().GetWord();
  // The walk ends at the first index that gives no row, with the value already set. An empty chain
  // leaves the row as it is and succeeds.
  return std::all_of(chain_.rbegin(), chain_.rend(),
                     [&](const auto& index) { return Follow(index.Get(), row, raw, value); });
}

TQSuccess TQOnTheFlyColumn::LookThrough(int32_t row, TQValue& value) const {
  if (!HasBase()) return NoSuchCell(value);
  // The base may be a view or a formula that reads further columns. The descent must stay alive
  // until the base has been read, so that reads nested in it are counted.
  const tq::NodePool::Descent descent(*GetPool());
  if (descent.IsTooDeep()) return NoSuchCell(value);

  auto source_row = static_cast<uint32_t>(row);
  // A missing row or index is reported as no such cell. An empty index cell fails without that,
  // and its value stays for the caller.
  if (!Resolve(source_row, value)) return value == ValueError::Invalid ? NoSuchCell() : TQSuccess::Failure();
  // An empty value or an error in the base is a cell like any other. Only one that is not there fails with a code.
  const TQSuccess status = base_->GetValue(static_cast<int32_t>(source_row), value);
  return status.GetErrorCode() == 0 ? TQSuccess::Ok() : status;
}

void TQOnTheFlyColumn::LookThroughCells(TQRows rows, TQBatch& batch) const {
  if (!HasBase()) return batch.ResetToErrors(rows.GetSize());
  const tq::NodePool::Descent descent(*GetPool());
  if (descent.IsTooDeep()) return batch.ResetToErrors(rows.GetSize());

  Descenders descenders(rows);
  std::for_each(chain_.rbegin(), chain_.rend(), [&](const auto& index) { descenders.PassThrough(index.Get()); });
  base_->ReadCells(descenders.GetRows(), batch);
  // The marks must come after the base has filled the batch, since they replace what it gave for
  // the stopped rows.
  descenders.MarkStopped(batch);
}

int TQOnTheFlyColumn::CompareRows(int32_t a, int32_t b) const {
  if (GetFormula()) return tq::CompareValues(GetCell(a), GetCell(b));
  if (!HasBase()) return 0;
  const tq::NodePool::Descent descent(*GetPool());
  if (descent.IsTooDeep()) return 0;

  const auto resolve = [this](int32_t row) {
    auto source_row = static_cast<uint32_t>(row);
    TQValue unused;
    return Resolve(source_row, unused) ? std::optional(static_cast<int32_t>(source_row)) : std::nullopt;
  };
  const std::optional<int32_t> first = resolve(a);
  const std::optional<int32_t> second = resolve(b);
  // Rows without a source come after those with one: if only the first is missing, 1 - 0 puts it
  // behind. Two such rows are equal.
  return first && second ? base_->CompareRows(*first, *second) : !first - !second;
}

tq::CellOrder TQOnTheFlyColumn::GetCellOrder() const {
  if (GetFormula()) return tq::CellOrder::ByValue;
  // CompareRows looks at the base's cells, which are not those of a batch when they are converted on the way.
  if (!HasBase() || base_->GetType() != GetType()) return tq::CellOrder::Unknown;
  // Stopping at a base that is a view also keeps this from going round for views that read one
  // another, as there is no descent to count here.
  const bool base_is_view = base_->AsOnTheFly() && !base_->GetFormula();
  return base_is_view ? tq::CellOrder::Unknown : base_->GetCellOrder();
}

void TQOnTheFlyColumn::Restore(TQArchiveReader& archive) {
  _TQColumn::Restore(archive);
  base_ = tq::Loading::Read<_TQColumn>(archive, tq::Presence::Optional);
  // A null entry is kept, so the other indexes hold their places. The loop ends at the first
  // failure, whatever count was read.
  for (int32_t left = archive.ReadCount(); left > 0 && !archive.HasFailed(); --left) {
    chain_.emplace_back(tq::Loading::Read<_TQColumn>(archive, tq::Presence::Optional));
  }
}

void TQOnTheFlyColumn::Save(TQArchiveWriter& archive) const {
  // The order of these writes is the order in which Restore reads.
  _TQColumn::Save(archive);
  archive << GetBaseColumn();
  TQSaveSequence(archive, GetIndexChain());
}
