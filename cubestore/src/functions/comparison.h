#pragma once

#include <concepts>
#include <type_traits>

#include "columns/cell_types.h"
#include "tqldb/calculation.h"
#include "tqldb/value.h"

// A relation, such as std::less<>, as an operation on values and as its kernel.
namespace tq {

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

}  // namespace tq
