#pragma once

#include <cstddef>
#include <span>

#include "cubestore/batch.h"
#include "cubestore/rows.h"
#include "tqldb/instruction.h"

// How a formula runs a call of a built-in function for many rows at once. The built-in functions give the evaluators.
namespace tq {

// A running call, for some rows.
class BatchCall {
 public:
  BatchCall(const _TQInstruction& instruction, TQRows rows) : arguments_(instruction.GetArguments()), rows_(rows) {}

  TQRows GetRows() const { return rows_; }
  size_t GetCount() const { return arguments_.size(); }
  std::span<const TQValue> GetArguments() const { return arguments_; }

  // A missing argument gives the error Invalid.
  TQBatch Evaluate(size_t position, TQRows rows) const;
  TQBatch Evaluate(size_t position) const { return Evaluate(position, rows_); }

 private:
  std::span<const TQValue> arguments_;
  TQRows rows_;
};

// Replaces the batch's contents by what the function's evaluator gives for each row.
using BatchEvaluator = void (*)(const BatchCall& call, TQBatch& result);

// The form of the call's function that runs for many rows at once. Null for a user's function, and for one that
// searches or scans rows. The built-in functions define it, since they know which of them have such a form.
BatchEvaluator FindBatchEvaluator(const _TQInstruction& call);

}  // namespace tq
