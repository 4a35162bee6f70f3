#pragma once

#include <concepts>
#include <functional>
#include <string_view>
#include <type_traits>

#include "columns/cell_types.h"
#include "tqldb/calculation.h"
#include "tqldb/value.h"

// A relation, such as std::less<>, as an operation on values and as its kernel.
namespace tq {

// Unlike <= and >= of doubles, these hold for a pair that has no order.
template <class Relation>
struct Unless {
  bool operator()(const auto& a, const auto& b) const { return !Relation()(a, b); }
};

// Calls visit(CellComparison<Relation>()) with the relation of a comparison's built-in function. False for any other
// name.
template <class Visit>
bool WithComparison(std::string_view name, Visit visit);

template <class Relation>
TQValue Compare(const TQValue& a, const TQValue& b) {
  return Relation()(a, b);
}

template <class T>
concept Day = kIsOneOf<T, TQBasicVornDate, TQBasicVornDateTime>;

template <class Relation>
struct CellComparison {
  template <TQNumber A, TQNumber B>
  TQBool operator()(A a, B b) const {
    return Test<std::common_type_t<A, B>>(a, b);
  }
  // Beside a date, a date-time counts as its day.
  template <Day A, Day B>
  TQBool operator()(A a, B b) const {
    return Test<std::conditional_t<std::is_same_v<A, B>, A, TQBasicVornDate>>(a, b);
  }
  template <std::same_as<TQBasicVornTime> Time>
  TQBool operator()(Time a, Time b) const {
    return Test(a, b);
  }
  template <std::same_as<TQString> String>
  TQBool operator()(const String& a, const String& b) const {
    return Test(a.CompareCollateNoCase(b), 0);
  }

  template <class T>
  static TQBool Test(T a, T b) {
    return static_cast<TQBool>(Relation()(a, b));
  }
};

template <class Visit>
bool WithComparison(std::string_view name, Visit visit) {
  if (name == "EQUAL") return visit(CellComparison<std::equal_to<>>());
  if (name == "NOT_EQUAL") return visit(CellComparison<std::not_equal_to<>>());
  if (name == "LESS") return visit(CellComparison<std::less<>>());
  if (name == "GREATER") return visit(CellComparison<std::greater<>>());
  if (name == "LESS_EQUAL") return visit(CellComparison<Unless<std::greater<>>>());
  if (name == "GREATER_EQUAL") return visit(CellComparison<Unless<std::less<>>>());
  return false;
}

}  // namespace tq
