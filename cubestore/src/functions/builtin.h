#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <tuple>
#include <utility>

#include "cubestore/evaluation_context.h"
#include "functions/batch_call.h"
#include "functions/column_operands.h"
#include "tqldb/instruction.h"

// A built-in function is written as a plain operation on values, and one of three templates makes a table entry of it:
//
//   Scalar   TQValue Operation(const TQValue&...)         gets its operands as they come
//   Strict   TQValue Operation(Text, Whole...)            is called only with operands of the kinds that it names
//   Lazy     TQSuccess Operation(const Call&, TQValue&)   evaluates the arguments that it needs, and may read frames
//
// A missing argument counts as the error Invalid, and one too many is not looked at.
//
// The first two kinds also run for many rows at once, as batch_call.h describes. A Lazy one needs a second form for
// that.
namespace tq {

struct Builtin {
  const char* name;
  TQFunctionDescriptor::Evaluator evaluator;
  BatchEvaluator batch_evaluator = nullptr;
  bool pure = true;
};

std::span<const Builtin> CalendarFunctions();
std::span<const Builtin> LogicFunctions();
std::span<const Builtin> NumericFunctions();
std::span<const Builtin> TextFunctions();
std::span<const Builtin> LookupFunctions();
std::span<const Builtin> ConditionFunctions();
std::span<const Builtin> GroupFunctions();
std::span<const Builtin> SearchFunctions();
std::span<const Builtin> CastFunctions();

inline constexpr std::array kFamilies = {CalendarFunctions, LogicFunctions,  NumericFunctions,
                                         TextFunctions,     LookupFunctions, ConditionFunctions,
                                         GroupFunctions,    SearchFunctions, CastFunctions};

// A running call of a built-in function.
class Call {
 public:
  Call(const _TQInstruction& instruction, TQCallContext& context)
      : arguments_(instruction.GetArguments()), context_(TQEvaluationContext::Of(context)) {}

  TQEvaluationContext& GetContext() const { return context_; }
  size_t GetCount() const { return arguments_.size(); }

  // As it was compiled: a nested call is not computed.
  const TQValue& GetArgument(size_t position) const {
    static const TQValue missing = ValueError::Invalid;
    return position < GetCount() ? arguments_[position] : missing;
  }
  TQValue Evaluate(size_t position) const { return _TQInstruction::EvaluateArgument(GetArgument(position), context_); }

  // Null unless the argument is a frame or column of that class, and is still there.
  template <class Node>
  Node* GetNode(size_t position) const {
    TQReferable* object = GetArgument(position).GetObject();
    return object && object->IsKindOf(&Node::class_record) ? static_cast<Node*>(object) : nullptr;
  }

 private:
  std::span<const TQValue> arguments_;
  TQEvaluationContext& context_;
};

// What a function gives for operands that it cannot use: the first that is empty or an error, or else Invalid.
inline TQValue PassOn(const TQValue& operand) { return operand.IsEmptyOrError() ? operand : ValueError::Invalid; }
inline TQValue PassOn(const TQValue& first, const TQValue& second) {
  return first.IsEmptyOrError() ? first : PassOn(second);
}

// The same for two operands that are converted one after the other. Here an error beats an empty value.
inline TQValue PassOnUnconverted(const TQValue& first, bool first_converts, const TQValue& second) {
  return PassOn(first_converts || (first.IsEmpty() && second.IsError()) ? second : first);
}

// Which results make a call fail. An error's code goes into the status.
enum class FailsOn { EmptyOrError, Error, Nothing };

inline TQSuccess StatusOf(const TQValue& result, FailsOn fails_on = FailsOn::EmptyOrError) {
  if (result.IsError() && fails_on != FailsOn::Nothing) return TQFailure(static_cast<ValueError>(result.AsLong()));
  return TQSuccess::If(!result.IsEmpty() || fails_on != FailsOn::EmptyOrError);
}

// Gives a result together with its usual status.
inline TQSuccess Conclude(TQValue& result, TQValue value) { return StatusOf(result = std::move(value)); }

// A user function among the arguments can tell the difference.
enum class Order { LastFirst, FirstFirst };

// The kinds of operand that a Strict operation can ask for. Others are like these: Accepts, and a constructor.

struct Text {
  static bool Accepts(const TQValue& operand) { return operand.IsString(); }
  explicit Text(const TQValue& operand) : value(operand.AsText()) {}

  const TQString& value;
};

struct Number {
  static bool Accepts(const TQValue& operand) { return operand.IsNumber(); }
  explicit Number(const TQValue& operand) : value(static_cast<double>(operand)) {}

  double value;
};

// A number cut toward zero, and held to the range of a long.
struct Whole {
  static bool Accepts(const TQValue& operand) { return operand.IsNumber(); }
  explicit Whole(const TQValue& operand) : value(static_cast<int32_t>(TQValue(Number(operand).value))) {}

  int32_t value;
};

namespace detail {

// What the status of a Strict function says of an error that it made itself.
inline constexpr uint16_t kOwnErrorStatus = 1;

template <class Result, class... Parameter>
std::tuple<Parameter...> ParametersOf(Result (*)(Parameter...));

template <auto operation>
using Parameters = decltype(ParametersOf(operation));

template <auto operation>
inline constexpr size_t kArity = std::tuple_size_v<Parameters<operation>>;

template <size_t count>
std::array<TQValue, count> EvaluateOperands(const Call& call, Order order) {
  std::array<TQValue, count> operands;
  for (size_t step = 0; step != count; ++step) {
    const size_t position = order == Order::FirstFirst ? step : count - 1 - step;
    operands[position] = call.Evaluate(position);
  }
  return operands;
}

template <auto operation, FailsOn fails_on, Order order>
TQSuccess RunScalar(_TQInstruction& instruction, TQCallContext& context, TQValue& result) {
  result = std::apply(operation, EvaluateOperands<kArity<operation>>(Call(instruction, context), order));
  return StatusOf(result, fails_on);
}

template <auto operation, size_t... position>
TQSuccess ApplyStrictly(std::span<const TQValue> operands, TQValue& result, std::index_sequence<position...>) {
  using Kinds = Parameters<operation>;
  const bool accepted[] = {std::tuple_element_t<position, Kinds>::Accepts(operands[position])...};
  for (size_t i = 0; i < operands.size(); ++i) {
    if (accepted[i]) continue;
    if (operands[i].IsEmptyOrError()) return Conclude(result, operands[i]);
    result = ValueError::WrongArgument;
    return TQSuccess::Failure(kOwnErrorStatus);
  }
  result = operation(std::tuple_element_t<position, Kinds>(operands[position])...);
  return result.IsError() ? TQSuccess::Failure(kOwnErrorStatus) : TQSuccess::Ok();
}

template <auto operation>
TQSuccess RunStrict(_TQInstruction& instruction, TQCallContext& context, TQValue& result) {
  const auto operands = EvaluateOperands<kArity<operation>>(Call(instruction, context), Order::LastFirst);
  return ApplyStrictly<operation>(operands, result, std::make_index_sequence<kArity<operation>>());
}

template <auto operation, class... Value>
TQValue ApplyStrictlyTo(Value... values) {
  TQValue result;
  ApplyStrictly<operation>(std::array{std::move(values)...}, result, std::index_sequence_for<Value...>());
  return result;
}

template <auto operation, class Kernel, size_t... position>
constexpr BatchEvaluator ForBatches(std::index_sequence<position...> positions) {
  return [](const BatchCall& call, TQBatch& result) {
    if constexpr (sizeof...(position) > 0 && !std::is_same_v<Kernel, NoKernel>) {
      if (RunOnColumnCells<Kernel>(call, result, decltype(positions)())) return;
    }
    ApplyToBatches<operation, Kernel>(call.GetRows().GetSize(), result, call.Evaluate(position)...);
  };
}

template <auto operation, size_t... position>
constexpr BatchEvaluator StrictlyForBatches(std::index_sequence<position...> positions) {
  return ForBatches<ApplyStrictlyTo<operation, decltype(void(position), TQValue())...>, NoKernel>(positions);
}

template <auto operation>
TQSuccess RunLazy(_TQInstruction& instruction, TQCallContext& context, TQValue& result) {
  return operation(Call(instruction, context), result);
}

}  // namespace detail

template <auto operation, FailsOn fails_on = FailsOn::EmptyOrError, Order order = Order::LastFirst,
          class Kernel = NoKernel>
constexpr Builtin Scalar(const char* name, Kernel = {}) {
  return {name, detail::RunScalar<operation, fails_on, order>,
          detail::ForBatches<operation, Kernel>(std::make_index_sequence<detail::kArity<operation>>())};
}

// The first operand that is not of its kind decides the result: itself when it is empty or an error, and otherwise the
// error WrongArgument.
template <auto operation>
constexpr Builtin Strict(const char* name) {
  return {name, detail::RunStrict<operation>,
          detail::StrictlyForBatches<operation>(std::make_index_sequence<detail::kArity<operation>>())};
}

template <auto operation>
constexpr Builtin Lazy(const char* name, BatchEvaluator for_batches = nullptr) {
  return {name, detail::RunLazy<operation>, for_batches};
}

// For a function that depends on more than its arguments, and so must not be folded.
constexpr Builtin Impure(Builtin function) {
  function.pure = false;
  return function;
}

}  // namespace tq
