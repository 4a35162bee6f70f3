/*
 * Evaluates one call for a set of rows, either by running the tree once per row or by letting each
 * of its calls fill a whole batch. The second way needs enough rows, room on the stack, and a tree
 * that BatchCheck accepts, down through the computed columns that it reads. Evaluators fetch their
 * arguments with BatchCall::Evaluate, which comes back to RunForBatch for a nested call.
 * RunForBatch does not test for a missing evaluator, so the check has to come first.
 */
#include "formulas/evaluation.h"

#include <algorithm>
#include <unordered_map>
#include <utility>

#include "columns/on_the_fly_column.h"
#include "columns/slices.h"
#include "formulas/batch_evaluator.h"
#include "formulas/formula_object.h"
#include "tqldb/stack.h"

namespace tq {
namespace {

// Fewer do not repay the look at the tree.
constexpr size_t kFewestRowsForBatches = 8;

// Finds out whether a tree can run in batches. Each of its calls must be able to, and each in the columns that it
// reads: a user's function could tell the order of the calls. Nor may they lie so deep that some rows would fail for
// it.
class BatchCheck {
 public:
  static constexpr int32_t kMaxDepth = 400;

  bool Passes(const _TQInstruction* call, int32_t depth = 0) {
    if (!call || depth >= kMaxDepth || !FindBatchEvaluator(*call)) return false;
    return std::ranges::all_of(call->GetArguments(), [&](const TQValue& argument) {
      if (argument.GetType() == ValueType::Instruction) return Passes(argument.GetInstruction(), depth + 1);
      // A constant gives a null column, which passes.
      return Passes(argument.GetObjectAs<_TQColumn>(), depth + 1);
    });
  }

 private:
  bool Passes(const _TQColumn* column, int32_t depth) {
    const TQOnTheFlyColumn* on_the_fly = column ? column->AsOnTheFly() : nullptr;
    if (!on_the_fly) return true;
    // A pass holds for lesser depths too: a column that passed at 10 is accepted at 7, but walked
    // again at 12. Failures need no entry, since one ends the whole check. A column that reads
    // itself has no entry while it is being walked, so the walk goes round until kMaxDepth refuses
    // it.
    if (const auto known = passed_at_.find(column); known != passed_at_.end() && known->second >= depth) return true;
    const bool passes = column->GetFormula() ? Passes(AsFormula(column->GetFormula())->GetInstruction(), depth)
                                             : PassesAsView(*on_the_fly, depth);
    if (passes) passed_at_[column] = depth;
    return passes;
  }

  bool PassesAsView(const TQOnTheFlyColumn& view, int32_t depth) {
    const auto passes = [&](const _TQColumn* source) { return Passes(source, depth + 1); };
    return depth < kMaxDepth && passes(view.GetBaseColumn()) && std::ranges::all_of(view.GetIndexChain(), passes);
  }

  std::unordered_map<const _TQColumn*, int32_t> passed_at_;  // the greatest depth so far
};

bool CanRunInBatches(const _TQInstruction& call, const TQEvaluationContext& context) {
  return context.stack && context.stack->HasRoomForCalls(BatchCheck::kMaxDepth) && BatchCheck().Passes(&call);
}

void RunForBatch(const _TQInstruction& call, TQRows rows, TQBatch& batch) {
  FindBatchEvaluator(call)(BatchCall(call, rows), batch);
}

// The context is a copy, so setting its row leaves the caller's alone. The status of each
// evaluation is dropped, and the cell takes whatever the call left in the result.
void RunRowByRow(_TQInstruction& call, TQEvaluationContext context, TQRows rows, TQBatch& batch) {
  batch.Reset<TQValue>(rows.GetSize());
  rows.ForEach([&](size_t position, uint32_t row) {
    context.row = row;
    TQValue result;
    call.Evaluate(context, result);
    batch.SetValue(position, std::move(result));
  });
}

}  // namespace

TQBatch BatchCall::Evaluate(size_t position, TQRows rows) const {
  TQBatch batch;
  if (position >= GetCount()) {
    batch.ResetToErrors(rows.GetSize());
  } else if (const _TQInstruction* call = arguments_[position].GetInstruction()) {
    RunForBatch(*call, rows, batch);
  } else {
    batch.ResetToCopies(rows.GetSize(), arguments_[position]);
  }
  return batch;
}

bool EvaluatesInBatches(const _TQInstruction& call, const TQEvaluationContext& context, size_t row_count) {
  return row_count >= kFewestRowsForBatches && CanRunInBatches(call, context);
}

void EvaluateRows(_TQInstruction& call, const TQEvaluationContext& context, TQRows rows, TQBatch& batch) {
  if (!EvaluatesInBatches(call, context, rows.GetSize())) {
    return RunRowByRow(call, context, rows, batch);
  }
  ForEachSlice(rows, [&](size_t first, TQRows slice) {
    // The first slice goes straight into the caller's batch and replaces its old contents; later
    // ones are computed apart and appended.
    if (first == 0) return RunForBatch(call, slice, batch);
    TQBatch part;
    RunForBatch(call, slice, part);
    batch.Append(std::move(part));
  });
}

}  // namespace tq
