#pragma once

#include <gmock/gmock.h>

#include <ostream>

#include "tqldb/value.h"
#include "utilkit/vorn_date_time.h"

inline void PrintTo(const TQValue& value, std::ostream* out) {
  *out << static_cast<TQString>(value).View() << " (type " << static_cast<uint32_t>(value.GetType()) << ", word "
       << value.GetWord() << ")";
}

namespace tq::test {

// Stricter than ==: the same type too, and a text in the same case. Doubles may differ in their last bits.
MATCHER_P(IsValue, wanted, "is " + testing::PrintToString(TQValue(wanted))) {
  const TQValue expected(wanted);
  if (arg.GetType() != expected.GetType()) return false;
  if (arg.GetType() == ValueType::Double) return testing::Value(arg.AsDouble(), testing::DoubleEq(expected.AsDouble()));
  return arg.IsString() ? arg.AsText() == expected.AsText() : arg == expected;
}

inline TQBasicVornDate DateOf(uint16_t year, uint16_t month, uint16_t day) { return TQVornDate(day, month, year); }

inline TQValue CodedEmpty(int32_t code) {
  TQValue value;
  value.SetCodedEmpty(code);
  return value;
}

}  // namespace tq::test
