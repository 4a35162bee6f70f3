#include "formulas/evaluation.h"

#include <utility>

#include "tqldb/instruction.h"

namespace tq {

void EvaluateRows(_TQInstruction& call, TQEvaluationContext context, TQRows rows, TQBatch& batch) {
  batch.Reset<TQValue>(rows.GetSize());
  rows.ForEach([&](size_t position, uint32_t row) {
    context.row = row;
    TQValue result;
    call.Evaluate(context, result);
    batch.SetValue(position, std::move(result));
  });
}

}  // namespace tq
