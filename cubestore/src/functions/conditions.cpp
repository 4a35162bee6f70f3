#include <bit>
#include <optional>

#include "functions/builtin.h"

namespace tq {
namespace {

template <ValueType type>
TQValue IsOfType(const TQValue& a) {
  return a.GetType() == type;
}

// The first 32 bits of a payload that has them.
std::optional<int32_t> RawWord(const TQValue& a) {
  if (a.GetType() > ValueType::Double || a.IsString()) return std::nullopt;
  return a.GetType() == ValueType::Double ? static_cast<int32_t>(std::bit_cast<uint64_t>(a.AsDouble())) : a.GetWord();
}

TQValue HaveSameWord(const TQValue& a, const TQValue& b) {
  if (a.GetObject()) return int32_t{a.GetObject() == b.GetObject()};
  return int32_t{RawWord(a) && RawWord(a) == RawWord(b)};
}

TQSuccess IfThenElse(const Call& call, TQValue& result) {
  result = call.Evaluate(call.Evaluate(0).IsTrue() ? 1 : 2);
  return TQSuccess::Ok();
}

TQSuccess IsAmong(const Call& call, TQValue& result) {
  if (call.GetCount() == 0) return Conclude(result, ValueError::Invalid);
  size_t position = call.GetCount() - 1;
  const TQValue wanted = call.Evaluate(position);
  bool found = false;
  while (position-- > 0) found |= call.Evaluate(position) == wanted;
  return Conclude(result, found);
}

constexpr Builtin kFunctions[] = {
    Scalar<HaveSameWord>("TEST"),
    Lazy<IfThenElse>("IF_THEN_ELSE"),
    Lazy<IsAmong>("IN"),
    Scalar<IsOfType<ValueType::Error>>("IS_ERROR"),
    Scalar<IsOfType<ValueType::Empty>>("IS_EMPTY"),
    Scalar<IsOfType<ValueType::Boolean>>("IS_BOOLEAN"),
    Scalar<IsOfType<ValueType::String>>("IS_STRING"),
};

}  // namespace

std::span<const Builtin> ConditionFunctions() { return kFunctions; }

}  // namespace tq
