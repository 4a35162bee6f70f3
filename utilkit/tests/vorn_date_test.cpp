/*
 * Checks TQVornDate against the calendar of std::chrono for every day from 1899 to 2101, then
 * covers what that walk does not reach: short years, texts that are no date, the unset date,
 * output lengths and month counts. Dates built from day, month and year, from a tm, from a day of
 * the year or from a day number must be equal. A date that does not exist becomes a value for
 * which IsValid is false.
 */
#include "utilkit/vorn_date.h"

#include <gmock/gmock.h>

#include <chrono>
#include <climits>
#include <tuple>

#include "corekit/string.h"

namespace {

using namespace std::chrono;

// Day numbers are Julian: 2440588 is 1 January 1970, so 1 January 2000, 10957 days later, is
// 2451545.
TQVornDate ToDate(sys_days day) { return TQVornDate(2440588U + day.time_since_epoch().count()); }

std::string DigitsOf(const TQVornDate& date, uint16_t length = 8) {
  // The length leaves out the terminating null, hence one more character. Question marks that
  // remain after a failure show that nothing was written.
  std::string text(length + 1, '?');
  return date.GetText(text.data(), length).IsSuccess() ? text.c_str() : "failed " + text;
}

TEST(VornDate, AgreesWithTheStandardCalendarOnEveryDay) {
  for (sys_days day = 1899y / 1 / 1; day <= 2101y / 12 / 31; day += days(1)) {
    const year_month_day civil(day);
    const int y = static_cast<int>(civil.year());
    const int m = static_cast<int>(unsigned{civil.month()});
    const int d = static_cast<int>(unsigned{civil.day()});
    const int days_before = (day - sys_days(civil.year() / 1 / 1)).count();
    const sys_days first_monday = civil.year() / 1 / Monday[1];
    // Weeks count from the year's first Monday, and earlier days belong to the previous year: 1
    // January 1997 is 366 days after Monday, 1 January 1996, so it is in week 366 / 7 + 1 = 53.
    const sys_days week_one = day >= first_monday ? first_monday : sys_days((civil.year() - years(1)) / 1 / Monday[1]);

    const TQVornDate date(d, m, y);
    tm fields;
    date.FillTm(fields);
    TQVornDate end_of_month, end_of_week, friday;
    date.GetEndOfMonth(end_of_month);
    date.GetEndOfWeek(end_of_week);
    date.GetPreviousWeekDay(friday, 5);

    SCOPED_TRACE(DigitsOf(date));
    ASSERT_EQ(date, ToDate(day));
    ASSERT_EQ(TQVornDate(fields), date);
    ASSERT_EQ(TQVornDate(days_before + 1, y), date);
    ASSERT_EQ(std::tuple(date.GetYear(), date.GetMonth(), date.GetDay()), std::tuple(y, m, d));
    ASSERT_EQ(date.IsLeapYear(), civil.year().is_leap());
    ASSERT_EQ(date.GetDayOfWeek(), weekday(day).iso_encoding());
    ASSERT_EQ(fields.tm_wday, weekday(day).c_encoding());
    ASSERT_EQ(fields.tm_yday, days_before);
    ASSERT_EQ(date.GetDayOfYear(), days_before + 1);
    // 11 June 1997 has 161 days before it, so its month starts on day 161 + 2 - 11 = 152.
    ASSERT_EQ(date.GetMonthStartDayOfYear(), days_before + 2 - d);
    ASSERT_EQ(date.GetFirstMondayOfYear(), unsigned{year_month_day(first_monday).day()});
    ASSERT_EQ(date.GetWeekOfYear(), floor<weeks>(day - week_one).count() + 1);
    ASSERT_EQ(end_of_month, ToDate(civil.year() / civil.month() / last));
    ASSERT_EQ(end_of_week, ToDate(day + (Sunday - weekday(day))));
    // The result lies strictly before the day: from a Friday it goes back seven days, whereas a
    // Sunday is its own end of the week.
    ASSERT_EQ(friday, ToDate(day - days(1) - (weekday(day - days(1)) - Friday)));
  }
}

TEST(VornDate, SuppliesTheCenturyOfShortYears) {
  // Years 0 to 9 fall in the 2000s and 10 to 99 in the 1900s, while 100 is taken as it stands.
  for (const auto& [given, meant] : {std::pair{0, 2000}, {9, 2009}, {10, 1910}, {99, 1999}, {100, 100}}) {
    EXPECT_EQ(TQVornDate(15, 3, given).GetYear(), meant);
  }
  EXPECT_EQ(TQVornDate(31, 0), TQVornDate(1, 2, 1901)) << "a day of year 0 counts from 1 January 1901";
}

TEST(VornDate, IsNotSetWhenThereIsNoSuchDate) {
  for (const char* text : {"19000229", "19971301", "19970431", "19970100", "19970001", "11/06/97", "1997061", ""}) {
    EXPECT_FALSE(TQVornDate(text).IsValid()) << text;
  }
  EXPECT_FALSE(TQVornDate(static_cast<const char*>(nullptr)).IsValid());
  // Text after the eight digits is ignored.
  EXPECT_EQ(TQVornDate("20000229 and more"), TQVornDate(29, 2, 2000));
  EXPECT_EQ(TQVornDate(1, 1, 2000).GetDaysInMonth(13), 0);
  EXPECT_EQ(TQVornDate(1, 1, 2000).GetMonthStartDayOfYear(13), 0);
}

TEST(VornDate, ADateThatIsNotSetShowsAs1900ButClearsATm) {
  EXPECT_EQ(DigitsOf(TQVornDate()), "19000101");
  // A small day number shows as that many days after 1 January 1900.
  EXPECT_EQ(DigitsOf(TQVornDate(5U)), "19000106");

  tm t;
  TQVornDate().FillTm(t);
  EXPECT_THAT(
      (std::array{t.tm_sec, t.tm_min, t.tm_hour, t.tm_mday, t.tm_mon, t.tm_year, t.tm_wday, t.tm_yday, t.tm_isdst}),
      testing::Each(INT_MIN));
  EXPECT_FALSE(TQVornDate(t).IsValid());
}

TEST(VornDate, WritesAsManyDigitsAsFit) {
  const TQVornDate date(11, 6, 1997);
  EXPECT_EQ(DigitsOf(date, 7), "failed ????????");
  EXPECT_EQ(DigitsOf(date, 13), "19970611");
  // The time is written only if its six digits fit: 13 gives the date alone, 14 adds midnight.
  EXPECT_EQ(DigitsOf(date, 14), "19970611000000");
  EXPECT_EQ(DigitsOf(TQVornDate(1, 1, 10000)), "failed ?????????");
}

TEST(VornDate, CountsMonthsInStepsOfTheMonthsThatTheyStartIn) {
  // A step that starts in January lasts 31 days: 31 January 1997 plus 31 is 3 March, so 2 March
  // still counts 0. In the leap year 1996 the same step ends on 2 March.
  const std::tuple<const char*, const char*, int> cases[] = {
      {"19970115", "19970214", 0}, {"19970115", "19970215", 1},   {"19970131", "19970228", 0},
      {"19970131", "19970302", 0}, {"19970131", "19970303", 1},   {"19960131", "19960302", 1},
      {"19971215", "19980115", 1}, {"19970611", "20070610", 119}, {"19970611", "19970611", 0},
  };
  for (const auto& [from, to, count] : cases) {
    EXPECT_EQ(TQVornDate(from).GetMonthsBetween(TQVornDate(to)), count) << from << ' ' << to;
    EXPECT_EQ(TQVornDate(to).GetMonthsBetween(TQVornDate(from)), -count) << to << ' ' << from;
  }
}

TEST(VornDate, HasNoNamesWithoutALocale) {
  TQString month = "stale", day = "stale";
  TQVornDate(11, 6, 1997).GetMonthName(month, nullptr);
  TQVornDate(11, 6, 1997).GetDayName(day, nullptr);
  // A null locale empties the text instead of leaving the old one.
  EXPECT_EQ((month + day).View(), "");
}

}  // namespace
