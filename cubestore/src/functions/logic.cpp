/*
 * Supplies the comparisons and the logical connectives. Each is built twice from the same function
 * object, once for a pair of TQValues and once as a kernel for typed cells, so both forms apply
 * the same relation.
 */
#include <concepts>
#include <functional>

#include "functions/builtin.h"
#include "functions/comparison.h"

namespace tq {
namespace {

template <class Relation>
constexpr Builtin Comparison(const char* name) {
  return Scalar<Compare<Relation>>(name, CellComparison<Relation>());
}

template <class Connective>
TQValue Connect(const TQValue& a, const TQValue& b) {
  // Both operands have to convert, even where one would settle the answer: OR with a true left
  // side still goes to PassOnUnconverted when the right side does not convert. The right side is
  // tried first.
  int32_t left = 0;
  int32_t right = 0;
  const bool right_converts = b.GetBoolean(right).IsSuccess();
  if (!right_converts || !a.GetBoolean(left)) return PassOnUnconverted(b, right_converts, a);
  return Connective()(left != 0, right != 0);
}

template <class Connective>
struct OnBooleans {
  // The pack lets one kernel serve the two operands of AND and OR and the single one of NOT.
  TQBool operator()(std::same_as<TQBool> auto... a) const {
    return static_cast<TQBool>(Connective()((a != TQFalse)...));
  }
};

// The answer keeps the operand's type: a Long 5 gives the Long 0, and a Double 0.0 gives 1.0.
// Other types that convert to a boolean get the answer as text.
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

// The names and relations of the six comparisons match those in WithComparison; change them
// together.
constexpr Builtin kFunctions[] = {
    Comparison<std::equal_to<>>("EQUAL"),
    Comparison<std::not_equal_to<>>("NOT_EQUAL"),
    Comparison<std::less<>>("LESS"),
    Comparison<std::greater<>>("GREATER"),
    Comparison<Unless<std::greater<>>>("LESS_EQUAL"),
    Comparison<Unless<std::less<>>>("GREATER_EQUAL"),
    Scalar<Connect<std::logical_or<>>>("OR", OnBooleans<std::logical_or<>>()),
    Scalar<Connect<std::logical_and<>>>("AND", OnBooleans<std::logical_and<>>()),
    Scalar<Not>("NOT", OnBooleans<std::logical_not<>>()),
};

}  // namespace

std::span<const Builtin> LogicFunctions() { return kFunctions; }

}  // namespace tq
