#include <functional>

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
};

}  // namespace

std::span<const Builtin> LogicFunctions() { return kFunctions; }

}  // namespace tq
