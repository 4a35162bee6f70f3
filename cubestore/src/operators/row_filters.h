#pragma once

#include "cubestore/evaluation_context.h"
#include "operators/row_groups.h"

// The rows that pass a test, in the order in which they are given.
namespace tq {

RowList SelectWhere(TQRows rows, _TQInstruction& condition, const TQEvaluationContext& context);
// Equal as values are: numbers across their types, and texts in any case.
RowList SelectEqual(TQRows rows, const TQColumn& column, const TQValue& value);

}  // namespace tq
