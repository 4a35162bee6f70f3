/*
 * Finds the form of a built-in function that runs for many rows at once, by the address of its
 * one-row evaluator.
 */
#include <unordered_map>

#include "formulas/batch_evaluator.h"
#include "functions/builtin.h"

namespace tq {

BatchEvaluator FindBatchEvaluator(const _TQInstruction& call) {
  static const auto evaluators = [] {
    std::unordered_map<TQFunctionDescriptor::Evaluator, BatchEvaluator> all;
    for (const auto family : kFamilies) {
      // emplace keeps the first entry when two functions share an evaluator.
      for (const Builtin& function : family()) all.emplace(function.evaluator, function.batch_evaluator);
    }
    return all;
  }();
  const auto found = call.GetDescriptor() ? evaluators.find(call.GetDescriptor()->evaluator) : evaluators.end();
  // Also null for a Lazy function without a batch form.
  return found == evaluators.end() ? nullptr : found->second;
}

}  // namespace tq
