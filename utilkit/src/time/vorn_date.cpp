/*
 * Converts between day numbers and calendar dates and answers calendar questions about them. Join
 * and Split do the arithmetic: getters split the stored number, while input by day, month and year
 * goes through ComputeDayNumber, which checks it and gives 0 for a date that does not exist.
 * Moving a date is plain addition to the day number. Weekdays run from Monday as 1 to Sunday as 7.
 */
#include "utilkit/vorn_date.h"

#include <array>
#include <climits>
#include <cstdio>
#include <string_view>

#include "corekit/string.h"
#include "time/calendar.h"
#include "utilkit/locale.h"
#include "utilkit/vorn_date_time.h"

using tq::kDaysPerWeek;
using tq::kMonthsPerYear;
using tq::kYearsPerCentury;

namespace {

constexpr uint16_t kJanuary = 1;
constexpr uint16_t kFebruary = 2;
constexpr uint16_t kMarch = 3;
constexpr uint16_t kDecember = 12;
constexpr uint16_t kMonday = 1;
constexpr uint16_t kSunday = 7;

// Entry 0 is a filler, so that months index the tables directly. February has 28 days here; the
// leap day is added by the functions that know the year.
constexpr std::array<uint16_t, 13> kMonthLengths{0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
constexpr std::array<uint16_t, 13> kDaysBeforeMonth{0, 0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};

// The conversions (ACM Algorithm 199) begin each year in March, which puts the leap day at its end and makes the
// lengths of the months repeat after five.
constexpr uint32_t kEveOfMarchOfYear0 = 1721119;
constexpr uint32_t kDaysPer4Centuries = 146097;
constexpr uint32_t kDaysPer4Years = 1461;
constexpr uint32_t kDaysPer5Months = 153;
constexpr uint32_t kFirstDayOf1900 = 2415021;

constexpr uint16_t kDateDigits = 8;
constexpr uint16_t kDateTimeDigits = 14;
constexpr uint16_t kLastFourDigitYear = 9999;

struct CalendarDate {
  uint16_t year;
  uint16_t month;
  uint16_t day;
};

// Does not check the date. For 1 January 1970 the year becomes 1969 and the month 10, and 1721119
// + 693960 + 25202 + 306 + 1 is 2440588.
constexpr uint32_t Join(CalendarDate date) {
  const bool before_march = date.month < kMarch;
  const uint32_t year = date.year - before_march;
  // March is month 0, so January and February are months 10 and 11 of the year before.
  const uint32_t month = date.month + (before_march ? kMonthsPerYear : 0) - kMarch;
  return kEveOfMarchOfYear0 + kDaysPer4Centuries * (year / kYearsPerCentury) / 4 +
         kDaysPer4Years * (year % kYearsPerCentury) / 4 + (kDaysPer5Months * month + 2) / 5 + date.day;
}

constexpr CalendarDate Split(uint32_t day_number) {
  // Numbers this small are counted from 1 January 1900 instead, so 0 splits into that very date.
  // The getters thus give a real date even for the 0 of a date that does not exist.
  if (day_number <= kEveOfMarchOfYear0) day_number += kFirstDayOf1900;
  // Works in quarters of a day, so that the average lengths of centuries and years stay whole
  // numbers. For 2440588 this is 2877875: 19 centuries leave 102032, rounded to 102035, which
  // holds 69 years and leaves 1226. That makes 1532 fifths of a day, hence month 10 and day 1
  // counted from March 1969, or 1 January 1970.
  const uint32_t quarter_days = 4 * (day_number - kEveOfMarchOfYear0) - 1;
  const uint32_t in_century = quarter_days % kDaysPer4Centuries / 4 * 4 + 3;
  const uint32_t year = quarter_days / kDaysPer4Centuries * kYearsPerCentury + in_century / kDaysPer4Years;
  const uint32_t fifth_days = in_century % kDaysPer4Years / 4 * 5 + 2;
  const uint32_t month = fifth_days / kDaysPer5Months + kMarch;
  const bool before_march = month > kDecember;
  return {static_cast<uint16_t>(year + before_march),
          static_cast<uint16_t>(before_march ? month - kMonthsPerYear : month),
          static_cast<uint16_t>(fifth_days % kDaysPer5Months / 5 + 1)};
}

// A short year is the one with those last digits among the hundred from 1910 on.
uint16_t WithCentury(uint16_t year) {
  // So 9 becomes 2009, 10 becomes 1910 and 99 becomes 1999.
  constexpr int kFirstShortYear = 1910;
  if (year >= kYearsPerCentury) return year;
  const int in_1900s = tq::kTmBaseYear + year;
  return in_1900s < kFirstShortYear ? in_1900s + kYearsPerCentury : in_1900s;
}

// A month outside 1 to 12 has length 0, which makes IsValidDate refuse every day in it.
uint16_t DaysInMonth(uint16_t month, uint16_t year) {
  return TQVornDate::GetMonthLength(month) + (month == kFebruary && TQVornDate::IsLeapYear(year));
}

// The month must be in 1 to 12, as it is used as an index unchecked.
uint16_t DayOfYear(CalendarDate date) {
  return kDaysBeforeMonth[date.month] + date.day + (date.month > kFebruary && TQVornDate::IsLeapYear(date.year));
}

// For 2440588 the remainder is 3, so 1 January 1970 is a 4, a Thursday.
uint16_t DayOfWeek(uint32_t day_number) { return day_number % kDaysPerWeek + kMonday; }

// Characters are not checked for being digits: any others nearly always make a date that does not exist.
uint16_t ReadDigits(std::string_view digits) {
  uint16_t number = 0;
  for (const char digit : digits) number = number * 10 + (digit - '0');
  return number;
}

}  // namespace

// Counts on from the last day of the year before: day 60 of 2000 is 29 February. The day is not
// held to the length of the year, so day 366 of 2001 is 1 January 2002.
TQVornDate::TQVornDate(uint16_t day_of_year, uint16_t year) {
  const uint32_t base =
      year == 0 ? TQBasicVornTime::kFirstDayNumber : ComputeDayNumber(kDecember, kMonthLengths[kDecember], year - 1);
  SetDayNumber(base + day_of_year);
}

// Takes text such as "20240229" and ignores what follows the eighth character, so a date with a
// time after it will do. Null or shorter text sets no day number.
TQVornDate::TQVornDate(const char* text) {
  size_t length = 0;
  while (text && length < kDateDigits && text[length]) ++length;
  if (length < kDateDigits) return;
  SetDayNumber(ComputeDayNumber(ReadDigits({text + 4, 2}), ReadDigits({text + 6, 2}), ReadDigits({text, 4})));
}

TQVornDate::TQVornDate(const tm& fields)
    : TQVornDate(fields.tm_mday, static_cast<uint16_t>(fields.tm_mon) + 1, tq::YearOf(fields)) {}

uint32_t TQVornDate::ComputeDayNumber(uint16_t month, uint16_t day, uint16_t year) {
  // The century must be added before the check, since the length of February depends on the full
  // year.
  year = WithCentury(year);
  return IsValidDate(month, day, year) ? Join({year, month, day}) : 0;
}

bool TQVornDate::IsValidDate(uint16_t month, uint16_t day, uint16_t year) {
  return day >= 1 && day <= DaysInMonth(month, year);
}

bool TQVornDate::IsLeapYear(uint16_t year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

// The day of the year of 31 December is the length of the year.
uint16_t TQVornDate::GetDaysInYear(uint16_t year) { return DayOfYear({year, kDecember, kMonthLengths[kDecember]}); }

uint16_t TQVornDate::GetMonthLength(uint16_t month) { return TQIsValidMonth(month) ? kMonthLengths[month] : 0; }

uint16_t TQVornDate::GetDaysBeforeMonth(uint16_t month) { return TQIsValidMonth(month) ? kDaysBeforeMonth[month] : 0; }

// INT_MIN in every standard field marks the absence of a date, which zeros could not do, since 0
// is a proper hour or month.
tm& TQVornDate::ClearTm(tm& out) {
  out = {};
  out.tm_sec = out.tm_min = out.tm_hour = out.tm_mday = out.tm_mon = out.tm_year = INT_MIN;
  out.tm_wday = out.tm_yday = out.tm_isdst = INT_MIN;
  return out;
}

uint32_t TQVornDate::CurrentDate(bool through_current_zone) {
  return TQVornDateTime::CurrentDateTime(through_current_zone).GetDayNumber();
}

void TQVornDate::FillTm(tm& out) const {
  if (!IsValid()) {
    ClearTm(out);
    return;
  }
  const CalendarDate date = Split(GetDayNumber());
  out = {};
  out.tm_year = date.year - tq::kTmBaseYear;
  out.tm_mon = date.month - kJanuary;
  out.tm_mday = date.day;
  // Turns Sunday from 7 into 0, as tm wants it.
  out.tm_wday = DayOfWeek(GetDayNumber()) % kDaysPerWeek;
  out.tm_yday = DayOfYear(date) - 1;
  // A date alone cannot tell whether daylight time holds, and a negative value says that it is
  // unknown.
  out.tm_isdst = -1;
}

void TQVornDate::Set(uint16_t day, uint16_t month, uint16_t year) { SetDayNumber(ComputeDayNumber(month, day, year)); }

bool TQVornDate::IsBetween(const TQVornDate& low, const TQVornDate& high) const {
  return low <= *this && *this <= high;
}

int16_t TQVornDate::Compare(const TQVornDate& other) const { return tq::ToSign(*this <=> other); }

void TQVornDate::SplitDayNumber(uint16_t& month, uint16_t& day, uint16_t& year) const {
  const CalendarDate date = Split(GetDayNumber());
  month = date.month;
  day = date.day;
  year = date.year;
}

bool TQVornDate::IsLeapYear() const { return IsLeapYear(GetYear()); }

uint16_t TQVornDate::GetDayOfYear() const { return DayOfYear(Split(GetDayNumber())); }

uint16_t TQVornDate::GetDay() const { return Split(GetDayNumber()).day; }

uint16_t TQVornDate::GetMonth() const { return Split(GetDayNumber()).month; }

uint16_t TQVornDate::GetYear() const { return Split(GetDayNumber()).year; }

uint16_t TQVornDate::GetDaysInMonth(uint16_t month) const { return DaysInMonth(month, GetYear()); }

uint16_t TQVornDate::GetMonthStartDayOfYear() const { return GetMonthStartDayOfYear(GetMonth()); }

// For March of a leap year this is 59 + 1 + 1, or 61. A month that does not exist gives 0.
uint16_t TQVornDate::GetMonthStartDayOfYear(uint16_t month) const {
  return TQIsValidMonth(month) ? DayOfYear({GetYear(), month, 1}) : 0;
}

uint16_t TQVornDate::GetDayOfWeek() const { return DayOfWeek(GetDayNumber()); }

uint16_t TQVornDate::GetWeekOfYear() const {
  // A week belongs to the year of its Monday.
  const uint32_t day_number = Join(Split(GetDayNumber()));
  const uint32_t monday = day_number - (DayOfWeek(day_number) - kMonday);
  // For Friday, 1 January 2021, the Monday is 28 December 2020, day 363, and the week is 362 / 7 +
  // 1, or 52.
  return (DayOfYear(Split(monday)) - 1) / kDaysPerWeek + 1;
}

uint16_t TQVornDate::GetFirstMondayOfYear() const {
  const uint16_t new_year = DayOfWeek(Join({GetYear(), kJanuary, 1}));
  // If the year begins on a Friday (5), (1 + 7 - 5) % 7 + 1 gives the 4th. If it begins on a
  // Monday, the result is 1.
  return (kMonday + kDaysPerWeek - new_year) % kDaysPerWeek + 1;
}

TQVornDate& TQVornDate::GetPreviousWeekDay(TQVornDate& out, uint16_t weekday) const {
  // The result lies strictly before this date: asking for the date's own weekday goes back 7 days,
  // and from Wednesday (3) to Monday (1) it goes back 2.
  return out = *this - ((GetDayOfWeek() - weekday + kDaysPerWeek - 1) % kDaysPerWeek + 1);
}

void TQVornDate::GetEndOfMonth(const TQVornDate& of, TQVornDate& out) const { of.GetEndOfMonth(out); }

void TQVornDate::GetEndOfMonth(TQVornDate& out) const {
  const CalendarDate date = Split(GetDayNumber());
  out.Set(DaysInMonth(date.month, date.year), date.month, date.year);
}

void TQVornDate::GetEndOfWeek(const TQVornDate& of, TQVornDate& out) const { of.GetEndOfWeek(out); }

// A Sunday is the end of its own week and stays where it is.
void TQVornDate::GetEndOfWeek(TQVornDate& out) const { out = *this + (kSunday - GetDayOfWeek()); }

int16_t TQVornDate::GetMonthsBetween(const TQVornDate& other) const {
  // The count below needs the later date second, since the difference of day numbers is unsigned.
  if (*this > other) return static_cast<int16_t>(-other.GetMonthsBetween(*this));
  // Steps of a month's length lead from the first of one month to the first of the next, so count from there.
  const CalendarDate from = Split(GetDayNumber());
  // From 15 January to 15 February is 31 days, which leads from 1 January to 1 February, one
  // month. From 31 January to 1 March 2021 is 29 days, which leads to 30 January, no month.
  const CalendarDate to = Split(Join({from.year, from.month, 1}) + (other.GetDayNumber() - GetDayNumber()));
  return static_cast<int16_t>((to.year - from.year) * kMonthsPerYear + to.month - from.month);
}

void TQVornDate::GetMonthName(const TQVornDate& of, TQString& name, const TQLocale* locale) const {
  of.GetMonthName(name, locale);
}

// Without a locale the name becomes empty.
void TQVornDate::GetMonthName(TQString& name, const TQLocale* locale) const {
  name = locale ? locale->GetLongMonthName(GetMonth()) : TQString();
}

void TQVornDate::GetDayName(const TQBasicVornDate& of, TQString& name, const TQLocale* locale) const {
  TQVornDate(of).GetDayName(name, locale);
}

void TQVornDate::GetDayName(TQString& name, const TQLocale* locale) const {
  // A locale's week begins with Sunday.
  name = locale ? locale->GetLongDayName(GetDayOfWeek() % kDaysPerWeek + 1) : TQString();
}

// The buffer needs room for length + 1 characters, because the length leaves out the terminator.
// From 14 on, six zeros for midnight follow the date. Years of five digits are refused, as they
// would not fit the format.
TQSuccess TQVornDate::GetText(char* buffer, uint16_t length) const {
  const CalendarDate date = Split(GetDayNumber());
  if (length < kDateDigits || date.year > kLastFourDigitYear) return TQSuccess::Failure();
  const char* midnight = length >= kDateTimeDigits ? "000000" : "";
  std::snprintf(buffer, length + 1, "%.4d%.2d%.2d%s", date.year, date.month, date.day, midnight);
  return TQSuccess::Ok();
}

TQVornDate& TQVornDate::operator+=(int32_t days) {
  // Unsigned arithmetic wraps, so adding -1 as 2^32 - 1 takes one day off.
  SetDayNumber(GetDayNumber() + static_cast<uint32_t>(days));
  return *this;
}

TQVornDate& TQVornDate::operator-=(int32_t days) {
  SetDayNumber(GetDayNumber() - static_cast<uint32_t>(days));
  return *this;
}
