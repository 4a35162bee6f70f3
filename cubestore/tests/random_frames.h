/*
 * Makes repeatable random cells for test frames. Every draw goes through Below to one generator,
 * so the values depend on the seed and on the order of all calls before: one extra draw shifts
 * everything after it. Next first decides whether a cell is a gap and otherwise leaves the value
 * to NextOrdinary.
 */
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "support/test_store.h"
#include "support/values.h"

namespace tq::test {

// Cells with many repeats, from the extremes of each type and what lies close together.
class RandomCells {
 public:
  enum class Gaps { None, PlainEmpties, EveryKind };

  RandomCells(uint32_t seed, Gaps gaps) : random_(seed), gaps_(gaps) {}

  // The limit must not be zero; the result is from 0 to limit - 1.
  uint32_t Below(uint32_t limit) { return static_cast<uint32_t>(random_() % limit); }

  TQValue Next(ColumnType type) {
    // With Gaps::None no number is drawn here, so the same seed gives other values than with gaps.
    // Otherwise about one cell in eight is a gap.
    if (gaps_ == Gaps::None || Below(8) != 0) return NextOrdinary(type);
    if (gaps_ == Gaps::PlainEmpties) return {};
    return Pick<TQValue>({TQValue(), CodedEmpty(1), CodedEmpty(2), ValueError::DivideByZero, ValueError::Invalid});
  }

  TestRows NextRows(const std::vector<TestColumn>& columns, size_t count) {
    TestRows rows(count);
    for (std::vector<TQValue>& row : rows) {
      for (const TestColumn& column : columns) row.push_back(Next(column.type));
    }
    return rows;
  }

 private:
  template <class T>
  T Pick(const std::vector<T>& choices) {
    return choices[Below(static_cast<uint32_t>(choices.size()))];
  }

  // The sums never wrap, but they cross the sign bit: INT32_MAX - 1 + 2 is 2147483648, which a
  // Long cell takes as INT32_MIN.
  uint32_t NextWord() { return Pick<uint32_t>({0, 1000, INT32_MAX - 1, UINT32_MAX - 2}) + Below(3); }

  TQValue NextOrdinary(ColumnType type) {
    using enum ColumnType;
    switch (type) {
      case Long:
        return static_cast<int32_t>(NextWord());
      case ULong:
        return NextWord();
      case Double:
        // The last factor makes neighbours such as 1 and 1 + 1e-13, and a zero can come with
        // either sign.
        return Pick<double>({0, 1, 1000, 1e300, 1e-300}) * Pick<double>({1, -1}) * (1 + Below(3) * 1e-13);
      case Time:
        return TQBasicVornTime(NextWord());
      case Date:
        return NextDate();
      case DateTime:
        return TQBasicVornDateTime(NextDate(), TQBasicVornTime(NextWord()));
      case Any:
        // Any is not among the choices, so this recurses only once.
        return Below(4) == 0 ? TQValue(Below(2) == 0) : NextOrdinary(Pick<ColumnType>({Long, Double, String, Date}));
      default:
        return (Pick<std::string>({"", "seven 7", "a long common start "}) +
                Pick<std::string>({"", "a", "A", "b", "B", "\xE9", "z", "ab"}))
            .c_str();
    }
  }

  TQBasicVornDate NextDate() { return TQBasicVornDate(2450000 + Below(5)); }

  std::mt19937 random_;
  Gaps gaps_;
};

}  // namespace tq::test
