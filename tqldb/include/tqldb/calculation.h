#pragma once

#include <cstdint>
#include <type_traits>

// A long, an unsigned long or a double.
template <class T>
concept TQNumber = std::is_same_v<T, int32_t> || std::is_same_v<T, uint32_t> || std::is_same_v<T, double>;

// How values calculate with their numbers: in the later of the two types, by the order above. Integers are worked on as
// unsigned, where they wrap.
template <class Operation, TQNumber A, TQNumber B>
constexpr std::common_type_t<A, B> TQCalculate(A a, B b) {
  using Result = std::common_type_t<A, B>;
  using Operand = std::conditional_t<std::is_integral_v<Result>, uint32_t, double>;
  return static_cast<Result>(Operation()(static_cast<Operand>(a), static_cast<Operand>(b)));
}
