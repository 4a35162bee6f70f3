/*
 * Builds a frame from those rows of one source that pass a test: a condition, equality with given
 * values, or having a cell that is not a coded empty one. Each operator checks its arguments,
 * gathers row numbers in a list and ends in ShowSelected, which alone writes the marker column and
 * fills the owner.
 */
#include <algorithm>
#include <utility>

#include "columns/on_the_fly_column.h"
#include "operators/result_builder.h"
#include "operators/row_filters.h"
#include "operators/set_call.h"
#include "operators/set_operators.h"

namespace tq {
namespace {

// A plain empty value counts as something. What does not is a coded one, such as the missing side of an outer join.
bool HoldsSomething(const TQColumn& column, uint32_t row) {
  TQValue probe = TQOnTheFlyColumn::RawProbe();
  column.GetValue(static_cast<int32_t>(row), probe);
  return !probe.IsCodedEmpty();
}

// The index column keeps the rows without a copy.
TQSuccess ShowSelected(const SetCall& call, RowList rows, _TQColumn* marker) {
  // The marker is written first, while the list is still here: ShowRows below takes it over.
  if (marker && !WritePositions(*marker, call.first->GetRowCount(), rows)) return TQSuccess::Failure();
  ResultBuilder result(call.owner, rows.size());
  result.ShowRows(*call.first, std::move(rows), DescribeAlike);
  // The source's sort keys pass to the owner, which holds only as long as the selected rows keep
  // the order they had in the source.
  for (const TQSortKey& key : call.first->GetSortKeys()) call.owner.AddSortKey(key);
  return result.GetStatus();
}

}  // namespace

// SELECTION(source [, marker column], condition)
TQSuccess Selection(const SetCall& call) {
  // A leading column is taken as the marker, so a column as the sole argument leaves no condition
  // and is refused.
  _TQColumn* marker = call.arguments.empty() ? nullptr : AsColumn(call.arguments.front());
  const std::span<const TQValue> rest = call.arguments.subspan(marker ? 1 : 0);
  if (rest.empty()) return kWrongArgument;

  RowList rows;
  if (_TQInstruction* condition = rest.front().GetInstruction()) {
    rows = SelectWhere(call.first.GetRows(), *condition, call.owner.GetContext());
  } else if (rest.front().IsTrue()) {
    // A constant that is true keeps all the rows; with any other constant the list stays empty.
    rows = ListRows(call.first.GetRows());
  }
  return ShowSelected(call, std::move(rows), marker);
}

// SELECTION_EQUALS(source [, marker column], column, value, ...)
TQSuccess SelectionEquals(const SetCall& call) {
  // Two columns in a row tell that the first is the marker: (m, a, 5) marks in m and tests a,
  // while (a, 5) has no marker.
  _TQColumn* marker = call.arguments.size() > 1 && AsColumn(call.arguments[1]) ? AsColumn(call.arguments[0]) : nullptr;
  const std::span<const TQValue> rest = call.arguments.subspan(marker ? 1 : 0);

  RowList rows = ListRows(call.first.GetRows());
  for (size_t i = 0; i < rest.size(); i += 2) {
    // A last column without a value sets no condition. Any other last argument fails in
    // FindColumn, so rest[i + 1] is never read past the end.
    if (i + 1 == rest.size() && AsColumn(rest[i])) break;
    const _TQColumn* column = call.first.FindColumn(rest[i]);
    if (!column) return kWrongArgument;
    // Each pair narrows the rows left by the ones before, so all must hold; without pairs all rows
    // stay.
    rows = SelectEqual(TQRows::List(rows), *column, rest[i + 1]);
  }
  return ShowSelected(call, std::move(rows), marker);
}

// SELECTION_NOT_EMPTY(source, column, ...)
TQSuccess SelectionNotEmpty(const SetCall& call) {
  std::vector<const _TQColumn*> columns;
  for (const TQValue& argument : call.arguments) {
    if (!columns.emplace_back(call.first.FindColumn(argument))) return kWrongArgument;
  }
  RowList rows;
  call.first.GetRows().ForEach([&](size_t, uint32_t row) {
    // One such cell is enough. Without columns no row is selected.
    if (std::ranges::any_of(columns, [&](const auto* column) { return HoldsSomething(*column, row); }))
      rows.push_back(row);
  });
  return ShowSelected(call, std::move(rows), nullptr);
}

}  // namespace tq
