#include <cmath>
#include <tuple>

#include "columns/column_base.h"

namespace tq {
namespace {

// Types that have an order among each other stay together, so that the whole is an order too.
ValueType FamilyOf(const TQValue& value) {
  if (value.IsNumber()) return ValueType::Long;
  return value.GetType() == ValueType::DateTime ? ValueType::Date : value.GetType();
}

auto TieBreakerOf(const TQValue& value) {
  const bool is_nan = value.GetType() == ValueType::Double && std::isnan(value.AsDouble());
  return std::tuple(FamilyOf(value), is_nan, value.GetWord());
}

}  // namespace

int CompareValues(const TQValue& a, const TQValue& b) {
  if (a == b) return 0;
  if (a < b) return -1;
  if (b < a) return 1;
  const auto first = TieBreakerOf(a);
  const auto second = TieBreakerOf(b);
  return (second < first) - (first < second);
}

}  // namespace tq
