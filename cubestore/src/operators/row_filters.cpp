#include "operators/row_filters.h"

#include <array>
#include <type_traits>

#include "formulas/evaluation.h"
#include "functions/batch_call.h"

namespace tq {
namespace {

// Appends the rows of a slice for whose position passes(position) holds. It has no branch for a processor to guess
// wrong, and the list grows only by the rows that pass.
template <class Passes>
void AppendIf(RowList& selected, TQRows slice, Passes passes) {
  std::array<uint32_t, kRowsPerSlice> passed;
  size_t count = 0;
  slice.ForEach([&](size_t position, uint32_t row) {
    passed[count] = row;
    count += passes(position);
  });
  selected.insert(selected.end(), passed.begin(), passed.begin() + static_cast<std::ptrdiff_t>(count));
}

}  // namespace

RowList SelectWhere(TQRows rows, _TQInstruction& condition, const TQEvaluationContext& context) {
  RowList selected;
  TQBatch results;
  ForEachSlice(rows, [&](size_t, TQRows slice) {
    EvaluateRows(condition, context, slice, results);
    WithTruths(results, [&](auto is_true) { AppendIf(selected, slice, is_true); });
  });
  return selected;
}

RowList SelectEqual(TQRows rows, const TQColumn& column, const TQValue& value) {
  RowList selected;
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
