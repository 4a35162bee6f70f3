#pragma once

#include <algorithm>
#include <compare>
#include <cstdint>
#include <ctime>

namespace tq {

constexpr int kDaysPerWeek = 7;
constexpr int kMonthsPerYear = 12;
constexpr int kYearsPerCentury = 100;
constexpr int kMinutesPerHour = 60;
constexpr int kTmBaseYear = 1900;

constexpr uint16_t NearestTimePointYear(int year) {
  constexpr int kFirstYear = 1901;
  constexpr int kLastYear = 2037;
  return static_cast<uint16_t>(std::clamp(year, kFirstYear, kLastYear));
}

// The answer of every Compare.
constexpr int16_t ToSign(std::strong_ordering order) { return std::is_gt(order) - std::is_lt(order); }

// The year of fields that may hold anything.
constexpr uint16_t YearOf(const tm& fields) { return static_cast<uint16_t>(int64_t{fields.tm_year} + kTmBaseYear); }

}  // namespace tq
