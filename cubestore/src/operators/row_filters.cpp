#include "operators/row_filters.h"

#include <array>
#include <type_traits>

#include "columns/typed_columns.h"
#include "formulas/evaluation.h"
#include "functions/batch_call.h"
#include "functions/column_operands.h"
#include "functions/comparison.h"
#include "os/check.h"

namespace tq {
namespace {

// Appends the rows of a slice for whose position passes(position) holds. It has no branch for a processor to guess
// wrong, and the list grows only by the rows that pass. Each row is written where the next passing row goes; a range
// is taken four rows at a time, so that the count of those that passed is added to once for the four.
template <class Passes>
void AppendIf(RowList& selected, TQRows slice, Passes passes) {
  TQ_CHECK(slice.GetSize() <= kRowsPerSlice);
  std::array<uint32_t, kRowsPerSlice> passed;
  size_t count = 0;
  const auto take = [&](size_t position, uint32_t row) {
    passed[count] = row;
    count += passes(position);
  };
  if (slice.IsList()) {
    slice.ForEach(take);
  } else {
    const size_t size = slice.GetSize();
    const uint32_t first = size > 0 ? slice[0] : 0;
    size_t position = 0;
    for (; position + 4 <= size; position += 4) {
      const size_t after_first = count + passes(position);
      const size_t after_second = after_first + passes(position + 1);
      const size_t after_third = after_second + passes(position + 2);
      const auto row = first + static_cast<uint32_t>(position);
      passed[count] = row;
      passed[after_first] = row + 1;
      passed[after_second] = row + 2;
      passed[after_third] = row + 3;
      count = after_third + passes(position + 3);
    }
    for (; position < size; ++position) take(position, first + static_cast<uint32_t>(position));
  }
  selected.insert(selected.end(), passed.begin(), passed.begin() + static_cast<std::ptrdiff_t>(count));
}

// Calls visit(number) with a number as a batch of copies of it holds it. False for a value that is no number.
template <class Visit>
bool WithNumber(const TQValue& argument, Visit visit) {
  switch (argument.GetType()) {
    case ValueType::Long:
      return visit(argument.AsLong()), true;
    case ValueType::ULong:
      return visit(argument.AsULong()), true;
    case ValueType::Double:
      return visit(argument.AsDouble()), true;
    default:
      return false;
  }
}

// A comparison of a stored column's cells at the current row with a number, such as LESS(F/price[],100), is made on
// the column's cells themselves, as the batches would make it, but without copying the cells into them. False, with
// nothing selected, for any other condition, and where some row has no cell.
bool SelectByComparing(TQRows rows, const _TQInstruction& condition, const TQEvaluationContext& context,
                       RowList& selected) {
  const std::span<const TQValue> arguments = condition.GetArguments();
  if (rows.IsList() || rows.GetSize() == 0 || arguments.size() != 2 ||
      !EvaluatesInBatches(condition, context, rows.GetSize())) {
    return false;
  }
  const bool column_first = AsCurrentCellRead(arguments[0]);
  if (!column_first && !AsCurrentCellRead(arguments[1])) return false;
  const TQValue& cells_argument = arguments[column_first ? 0 : 1].GetInstruction()->GetArguments().front();
  const TQValue& number_argument = arguments[column_first ? 1 : 0];

  return WithComparison(condition.GetName().View(), [&](auto compare) {
    return VisitPlainNumbers(cells_argument.GetObjectAs<_TQColumn>(), [&](auto cells) {
      if (rows[0] + rows.GetSize() > cells.size()) return false;
      return WithNumber(number_argument, [&](auto number) {
        const auto select = [&](auto passes) {
          ForEachSlice(rows, [&](size_t first, TQRows slice) {
            const auto* slice_cells = &cells[rows[0] + first];
            AppendIf(selected, slice, [&](size_t i) { return passes(slice_cells[i]); });
          });
        };
        // Chosen once, and not for each row; and the number is a copy, which the loop can keep in a register.
        if (column_first) {
          select([compare, number](auto cell) { return compare(cell, number) == TQTrue; });
        } else {
          select([compare, number](auto cell) { return compare(number, cell) == TQTrue; });
        }
      });
    });
  });
}

// Room for every row, of which only the pages that the rows that pass are written to take memory; the list never
// moves while it grows, as it would by doubling, which took twice its memory and copied it.
RowList MakeRoomFor(TQRows rows) {
  RowList list;
  list.reserve(rows.GetSize());
  return list;
}

}  // namespace

RowList SelectWhere(TQRows rows, _TQInstruction& condition, const TQEvaluationContext& context) {
  RowList selected = MakeRoomFor(rows);
  if (SelectByComparing(rows, condition, context, selected)) return selected;
  TQBatch results;
  ForEachSlice(rows, [&](size_t, TQRows slice) {
    EvaluateRows(condition, context, slice, results);
    WithTruths(results, [&](auto is_true) { AppendIf(selected, slice, is_true); });
  });
  return selected;
}

RowList SelectEqual(TQRows rows, const TQColumn& column, const TQValue& value) {
  RowList selected = MakeRoomFor(rows);
  TQBatch batch;
  ForEachSlice(rows, [&](size_t, TQRows slice) {
    column.ReadCells(slice, batch);
    batch.Visit([&]<class Cell>(std::span<const Cell> cells) {
      if constexpr (std::is_arithmetic_v<Cell>) {
        if (!batch.HasMarks() && value.GetType() == TQValue(Cell()).GetType()) {
          return AppendIf(selected, slice,
                          [cells, wanted = static_cast<Cell>(value)](size_t i) { return cells[i] == wanted; });
        }
      }
      AppendIf(selected, slice, [&](size_t i) { return batch.GetValue(i) == value; });
    });
  });
  return selected;
}

}  // namespace tq
