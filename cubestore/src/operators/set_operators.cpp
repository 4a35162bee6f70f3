/*
 * Registers the set operators and runs them. A call enters through Handle, which fixes its entry
 * in kOperators; Run checks the arguments, EvaluateAndBuild evaluates the operands and calls the
 * operator's build function. From there on, the owner is either filled or, for most failures,
 * invalidated through GiveUp.
 */
#include "operators/set_operators.h"

#include <array>
#include <memory>
#include <new>
#include <utility>

#include "operators/set_call.h"

namespace tq {
namespace {

// A failure that only PRODUCT and DIVISION tell from a wrong argument.
constexpr TQSuccess kTooFewArguments = TQSuccess::Failure(12);

// What each operand's frame is called when it is a temporary one. That shows in the names of a product's columns.
using OperandNames = std::span<const char* const>;
constexpr std::array kSole = {"__frame"};
constexpr std::array kProjected = {"__frame1"};
constexpr std::array kMerged = {"__frame1", "__frame2"};
constexpr std::array kFactors = {"frame1", "frame2"};

struct SetOperator {
  const char* name;
  TQSuccess (*build)(const SetCall&);
  // The number of names is also the number of operands. SetCall has room for two.
  OperandNames operands;
  TQSuccess without_operands = kWrongArgument;
};

// An entry here is all that registration needs, since EnterSetOperators goes by the size of this
// table.
constexpr SetOperator kOperators[] = {
    {"JOIN", Join, kMerged},
    {"JOIN_FULL", JoinFull, kMerged},
    {"UNION", Union, kMerged},
    {"INTERSECTION", Intersection, kMerged},
    {"PROJECTION", Projection, kProjected},
    {"SORT", Sort, kSole},
    {"PRODUCT", Product, kFactors, kTooFewArguments},
    {"MINUS", Minus, kMerged},
    {"SELECTION", Selection, kSole},
    {"SELECTION_EQUALS", SelectionEquals, kSole},
    {"SELECTION_NOT_EMPTY", SelectionNotEmpty, kSole},
    {"DIVISION", Division, kFactors, kTooFewArguments},
};

TQSuccess GiveUp(_TQFrame& owner, TQSuccess failure) {
  owner.Invalidate();
  return failure;
}

TQSuccess EvaluateAndBuild(const SetOperator& set_operator, _TQFrame& owner, std::span<const TQValue> arguments) {
  const size_t operand_count = set_operator.operands.size();
  SetCall call{owner, arguments.subspan(operand_count)};
  const std::array operands = {&call.first, &call.second};
  for (size_t i = 0; i < operand_count; ++i) {
    const TQSuccess status = operands[i]->Evaluate(arguments[i], owner, set_operator.operands[i]);
    if (!status) return GiveUp(owner, status);
  }

  const TQSuccess status = set_operator.build(call);
  // A build function may return this code only while the owner is unchanged, since the owner then
  // stays valid.
  if (!status) return status.GetErrorCode() == kWrongArgument.GetErrorCode() ? status : GiveUp(owner, status);
  // Temporary operands are handed over only after success. On the earlier returns they are still
  // owned by call, whose destructor retires them. An unused second operand is never temporary and
  // is skipped.
  for (Operand* operand : operands) {
    if (!operand->IsTemporary()) continue;
    operand->HandTo(owner);
    owner.MarkValid();
  }
  return status;
}

TQSuccess Run(const SetOperator& set_operator, const _TQInstruction& call, const TQEvaluationContext& context) {
  // The formula must define a frame; one that belongs to a column is refused.
  if (!context.frame || context.column) return kWrongArgument;
  _TQFrame& owner = *AsFrame(context.frame);
  const std::span<const TQValue> arguments = call.GetArguments();
  if (arguments.size() < set_operator.operands.size()) return set_operator.without_operands;
  // This comes before any evaluation: an owner found among its own operands, however deeply
  // nested, would be rebuilt from itself.
  for (const TQValue& operand : arguments.first(set_operator.operands.size())) {
    if (!Operand::IsOne(operand) || Operand::IsDerivedFrom(operand, &owner)) return kWrongArgument;
  }
  try {
    // An exception leaves this call first, so the temporary operands are already retired when the
    // owner is invalidated below.
    return EvaluateAndBuild(set_operator, owner, arguments);
  } catch (const std::bad_alloc&) {
    return GiveUp(owner, kTooManyRows);
  }
}

// The descriptor takes a function for each operator, so the index of the entry is part of the
// function's type arguments.
template <size_t kIndex>
TQSuccess Handle(_TQInstruction& call, TQCallContext& context) {
  return Run(kOperators[kIndex], call, TQEvaluationContext::Of(context));
}

template <size_t... kIndex>
void EnterAll(TQFunctionDictionary& functions, std::index_sequence<kIndex...>) {
  (functions.EnterFunction(kOperators[kIndex].name,
                           std::make_unique<TQFunctionDescriptor>(TQFunctionDescriptor::SetOperator(Handle<kIndex>))),
   ...);
}

}  // namespace

void EnterSetOperators(TQFunctionDictionary& functions) {
  EnterAll(functions, std::make_index_sequence<std::size(kOperators)>());
}

}  // namespace tq
