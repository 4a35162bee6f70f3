#pragma once

#include "cubestore/batch.h"
#include "cubestore/evaluation_context.h"
#include "cubestore/rows.h"

namespace tq {

// Replaces the batch's contents by the call's result for each of the rows. Computed columns and conditions all come
// through here, so the caller has to be ready for cells of any type.
//
// Where nothing could tell the difference, each call of the tree runs once for many rows.
TQ_EXPORT void EvaluateRows(_TQInstruction& call, const TQEvaluationContext& context, TQRows rows, TQBatch& batch);
// Whether EvaluateRows runs the call for so many rows at once: only built-in functions do.
bool EvaluatesInBatches(const _TQInstruction& call, const TQEvaluationContext& context, size_t row_count);

}  // namespace tq
