/*
 * Turns a frame into the result of a set operator. Constructing a builder prepares the frame and
 * sets its row count; the Add calls then create index columns, views that read a source column
 * through an index, formula columns and stored columns, and ShowRows joins these steps for the
 * usual case. A failed step does not stop the later ones: it marks one shared status, which the
 * caller reads when done. The free functions make the specs and expressions that go into these
 * calls, and write the positions of source rows in a result.
 */
#include "operators/result_builder.h"

#include <algorithm>
#include <utility>

#include "columns/on_the_fly_column.h"
#include "formulas/formula_object.h"

namespace tq {

ResultBuilder::ResultBuilder(_TQFrame& owner, size_t row_count, OldColumns old_columns) : owner_(owner) {
  // They read through the index columns that are about to be replaced.
  const std::vector dependants(owner.GetDependants().begin(), owner.GetDependants().end());
  // The loop runs over a copy, so it holds even if Invalidate changes the owner's own list.
  for (TQDependencyNode* dependant : dependants) dependant->Invalidate();
  // It would run after the present formula, and undo its work.
  owner.RemoveFormula(kProductFormulaName);

  if (old_columns == OldColumns::RemoveGenerated) owner.RemoveColumns(ColumnChoice::Generated);
  owner.ClearSortKeys();
  // The limit is tested first, so a larger count is never narrowed to int32_t, and only leaves a
  // failure.
  Check(row_count <= INT32_MAX && owner.SetRowCount(static_cast<int32_t>(row_count)).IsSuccess());
}

// A later success does not clear an earlier failure. The argument is handed back so that callers
// can branch on it.
bool ResultBuilder::Check(bool succeeded) {
  if (!succeeded) status_ = TQFailure(ValueError::Invalid);
  return succeeded;
}

// A visible column must not take the place of an index.
bool ResultBuilder::CheckName(const TQString& name) {
  return Check(name != kTQIndexName && name != kTQIndex1Name && name != kTQIndex2Name);
}

TQStoredULongColumn& ResultBuilder::AddIndex(const char* name, RowSpan rows) {
  TQStoredULongColumn& index = owner_.CreateIndexColumn(name);
  Check(index.Assign(rows).IsSuccess());
  return index;
}

TQStoredULongColumn& ResultBuilder::AddIndex(const char* name, RowList&& rows) {
  TQStoredULongColumn& index = owner_.CreateIndexColumn(name);
  Check(index.Assign(std::move(rows)).IsSuccess());
  return index;
}

void ResultBuilder::AddView(const TQColumnSpec& spec, _TQColumn& source, _TQColumn& index) {
  if (CheckName(spec.name)) owner_.CreateOnTheFlyColumn(spec).ShowThrough(source, index);
}

void ResultBuilder::AddFormula(const TQColumnSpec& spec, Expression expression,
                               std::initializer_list<const _TQFrame*> frames) {
  if (!CheckName(spec.name)) return;
  _TQFormula* formula = AsFormula(owner_.CreateOnTheFlyColumn(spec).NewFormula());
  Check(formula->Define(KeepTextIfInScope(std::move(expression), owner_, frames)).IsSuccess());
}

_TQColumn* ResultBuilder::AddStored(const TQColumnSpec& spec) {
  // A reserved name creates nothing and ends as null, like a column that could not be created.
  _TQColumn* column = CheckName(spec.name) ? owner_.CreateColumn(MakeStored(spec)) : nullptr;
  Check(column != nullptr);
  return column;
}

void ResultBuilder::ShowRows(const _TQFrame& source, RowSpan rows, TQColumnSpec (*describe)(const _TQColumn&)) {
  ShowThrough(source, AddIndex(kTQIndexName, rows), describe);
}

void ResultBuilder::ShowRows(const _TQFrame& source, RowList&& rows, TQColumnSpec (*describe)(const _TQColumn&)) {
  ShowThrough(source, AddIndex(kTQIndexName, std::move(rows)), describe);
}

void ResultBuilder::ShowThrough(const _TQFrame& source, _TQColumn& index, TQColumnSpec (*describe)(const _TQColumn&)) {
  // A column whose name AddView turns down is left out, and the rest are still shown.
  for (_TQColumn* column : source.GetColumns()) AddView(describe(*column), *column, index);
}

TQColumnSpec DescribeAlike(const _TQColumn& source) {
  TQColumnSpec spec = DescribeGenerated(source);
  spec.attribute = source.GetAttribute();
  return spec;
}

TQColumnSpec DescribeGenerated(const _TQColumn& source) {
  TQColumnSpec spec;
  spec.name = source.GetName();
  spec.type = source.GetType();
  spec.aggregation = source.GetAggregation();
  return spec;
}

TQColumnSpec MakeStored(TQColumnSpec spec) {
  spec.storage = spec.type == ColumnType::Any ? StorageKind::Sparse : StorageKind::Stored;
  return spec;
}

Expression KeepTextIfInScope(Expression expression, const _TQFrame& owner,
                             std::initializer_list<const _TQFrame*> frames) {
  // Pointers are compared, so another frame that goes by the same name does not count.
  const auto is_in_scope = [&](const _TQFrame* frame) { return owner.FindFrameInScope(frame->GetName()) == frame; };
  return std::ranges::all_of(frames, is_in_scope) ? std::move(expression) : std::move(expression).WithoutText();
}

Expression CurrentRow() { return Expression::Call("PUSH_CURRENT_INDEX"); }

TQSuccess WritePositions(_TQColumn& column, int32_t source_row_count, RowSpan result_rows) {
  if (column.AsOnTheFly()) return TQSuccess::Ok();
  if (!column.SetRowCount(source_row_count) || !column.GrowTo(column.GetFrame()->GetRowCount())) {
    return TQSuccess::Failure();
  }
  // With fewer result rows than source rows some cells get no position, so all are emptied first.
  // For 4 source rows and the result rows 2, 0, the cells become 1, empty, 0, empty.
  if (std::ssize(result_rows) < source_row_count) {
    for (int32_t row = 0; row < source_row_count; ++row) column.SetValue(row, TQValue());
  }
  uint32_t position = 0;
  for (const uint32_t row : result_rows) column.SetULong(static_cast<int32_t>(row), position++);
  return TQSuccess::Ok();
}

}  // namespace tq
