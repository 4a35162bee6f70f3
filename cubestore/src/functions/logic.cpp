#include <bit>
#include <functional>
#include <optional>

#include "functions/builtin.h"

namespace tq {
namespace {

template <class Relation>
TQValue Compare(const TQValue& a, const TQValue& b) {
  return Relation()(a, b);
}

template <class Connective>
TQValue Connect(const TQValue& a, const TQValue& b) {
  int32_t left = 0;
  int32_t right = 0;
  const bool right_converts = b.GetBoolean(right).IsSuccess();
  if (!right_converts || !a.GetBoolean(left)) return PassOnUnconverted(b, right_converts, a);
  return Connective()(left != 0, right != 0);
}

TQValue Not(const TQValue& a) {
  const bool is_false = static_cast<int32_t>(a) == 0;
  switch (a.GetType()) {
    case ValueType::Boolean:
      return is_false;
    case ValueType::Long:
      return int32_t{is_false};
    case ValueType::ULong:
      return uint32_t{is_false};
    case ValueType::Double:
      return is_false ? 1.0 : 0.0;
    default:
      int32_t word = 0;
      return a.GetBoolean(word).IsSuccess() ? static_cast<TQString>(TQValue(word == 0)) : PassOn(a);
  }
}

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
    Scalar<Compare<std::equal_to<>>>("EQUAL"),
    Scalar<Compare<std::not_equal_to<>>>("NOT_EQUAL"),
    Scalar<Compare<std::less<>>>("LESS"),
    Scalar<Compare<std::greater<>>>("GREATER"),
    Scalar<Compare<std::less_equal<>>>("LESS_EQUAL"),
    Scalar<Compare<std::greater_equal<>>>("GREATER_EQUAL"),
    Scalar<Connect<std::logical_or<>>>("OR"),
    Scalar<Connect<std::logical_and<>>>("AND"),
    Scalar<Not>("NOT"),
    Scalar<HaveSameWord>("TEST"),
    Lazy<IfThenElse>("IF_THEN_ELSE"),
    Lazy<IsAmong>("IN"),
    Scalar<IsOfType<ValueType::Error>>("IS_ERROR"),
    Scalar<IsOfType<ValueType::Empty>>("IS_EMPTY"),
    Scalar<IsOfType<ValueType::Empty>>("IS_NULL"),
    Scalar<IsOfType<ValueType::Boolean>>("IS_BOOLEAN"),
    Scalar<IsOfType<ValueType::String>>("IS_STRING"),
};

}  // namespace

std::span<const Builtin> LogicFunctions() { return kFunctions; }

}  // namespace tq
