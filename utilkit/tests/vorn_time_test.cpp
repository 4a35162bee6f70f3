/*
 * Checks times and date-times by building a value, moving or converting it, and comparing its text
 * or count with a worked answer. TQVornTime is tested as a count of seconds, TQVornDateTime as a
 * date joined to a time of day. Tests that read the current time first set a fake clock and a
 * scoped system zone, since the results depend on both.
 */
#include "utilkit/vorn_time.h"

#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <tuple>

#include "support/fake_clock.h"
#include "support/scoped_zone.h"
#include "time_text.h"
#include "utilkit/date_time.h"
#include "utilkit/time_zones.h"
#include "utilkit/vorn_date_time.h"

namespace {

using namespace std::chrono;
using tq::test::ToText;

const TQTimeZone* Gmt() { return TQTimeZone::GetGMT(); }

// Five hours behind GMT, and static because callers use the zone through the returned pointer.
const TQTimeZone* Eastern() {
  static const TQTimeZoneFixed zone(5, TQTimeZone::kUnitedStatesRule);
  return &zone;
}

TEST(VornTime, CountsSecondsFrom1901AndKeepsTheYearInRange) {
  EXPECT_EQ(TQVornTime(TQVornDate("19010102"), 1, 1, 1, Gmt()).GetSeconds(), 86400 + 3661);
  // Midnight in a zone five hours behind is 05:00 GMT, and 5 * 3600 = 18000.
  EXPECT_EQ(TQVornTime(TQVornDate("19010101"), 0, 0, 0, Eastern()).GetSeconds(), 18000);
  EXPECT_EQ(ToText(TQVornTime(UINT32_MAX), Gmt()), "Fri 2037-02-06 06:28:15");

  // A year outside 1901 to 2037 moves to the nearer end, and the rest is kept. Text that is no
  // date gives the first day, still at 10:00. But 29 February 1896 would land in 1901, which has
  // no such day, so the hour is lost too.
  const std::pair<const char*, const char*> cases[] = {{"18500315", "Fri 1901-03-15 10:00:00"},
                                                       {"20400115", "Thu 2037-01-15 10:00:00"},
                                                       {"not set!", "Tue 1901-01-01 10:00:00"},
                                                       {"18960229", "Tue 1901-01-01 00:00:00"}};
  for (const auto& [date, shown] : cases)
    EXPECT_EQ(ToText(TQVornTime(TQVornDate(date), 10, 0, 0, Gmt()), Gmt()), shown);
}

TEST(VornTime, ChangesToAndFromDaylightTimeAtTheRightSecond) {
  const TQVornTime start = TQVornTime::GetDaylightStart(1997, Eastern());
  const TQVornTime end = TQVornTime::GetDaylightEnd(1997, Eastern());
  EXPECT_EQ(ToText(start - 1, Eastern()), "Sun 1997-04-06 01:59:59");
  EXPECT_EQ(ToText(start, Eastern()), "Sun 1997-04-06 03:00:00 daylight");
  EXPECT_EQ(ToText(end - 1, Eastern()), "Sun 1997-10-26 01:59:59 daylight");
  // The hour from one to two comes twice, and only the daylight mark tells the two apart.
  EXPECT_EQ(ToText(end, Eastern()), "Sun 1997-10-26 01:00:00");
  EXPECT_FALSE((start - 1).IsDaylightTime(Eastern()));
  EXPECT_TRUE(start.IsDaylightTime(Eastern()));
  // A zone without daylight time has no start to give, and answers with second zero.
  EXPECT_EQ(TQVornTime::GetDaylightStart(1997, Gmt()).GetSeconds(), 0);
}

TEST(VornTime, ReadsTheClockWithOrWithoutTheZone) {
  // In July New York is four hours behind GMT, so it is still 22:30 on 30 June there. The
  // differing dates show which zone each call goes by.
  const tq::test::FakeClock clock(2021y / July / 1, 2h + 30min);
  const tq::test::ScopedZone zone("America/New_York");
  EXPECT_EQ(ToText(TQTime::Now().GetValue(), Gmt()), "Thu 2021-07-01 02:30:00");
  EXPECT_EQ(ToText(TQDateTime::Now().GetValue(), Gmt()), "Wed 2021-06-30 22:30:00");
  EXPECT_EQ(TQVornDate(TQVornDate::CurrentDate(true)), TQVornDate(1, 7, 2021));
  EXPECT_EQ(TQVornDate(TQVornDate::CurrentDate(false)), TQVornDate(30, 6, 2021));
  EXPECT_EQ(ToText(TQVornTime(9, 0, 0, Gmt()), Gmt()), "Thu 2021-07-01 09:00:00");
  EXPECT_EQ(ToText(TQVornTime(9, 0, 0, TQTimeZone::GetCurrent()), Gmt()), "Wed 2021-06-30 13:00:00");

  // SetCurrent returns the zone that it replaces, which is deleted here. Now reads the system's
  // local 22:30 and applies the current zone's one hour, hence 23:30.
  delete TQTimeZone::SetCurrent(new TQTimeZoneFixed(1, TQTimeZone::kNoRule));
  EXPECT_EQ(ToText(TQVornTime::Now(), Gmt()), "Wed 2021-06-30 23:30:00");
}

TEST(VornTime, NowNeverRunsBackwardsInTheRepeatedHour) {
  // This is 01:45 daylight time in New York. Half an hour later the wall clock shows 01:15
  // standard time, yet Now must have advanced by 1800 seconds.
  tq::test::FakeClock clock(2021y / November / 7, 5h + 45min);
  const tq::test::ScopedZone zone("America/New_York");
  const TQVornTime before = TQVornTime::Now();
  clock.Advance(30min);
  EXPECT_EQ(TQVornTime::Now(), before + 30 * 60);
}

TEST(VornDateTime, ShowsTheLocalTimeThatItWasMadeFor) {
  const tq::test::ScopedZone elsewhere("Asia/Tokyo");
  // The last case keeps its year, which TQVornTime would have moved to 1901, and the daylight rule
  // still applies to it.
  const std::tuple<const char*, int, const char*> cases[] = {
      {"19970406", 1, "Sun 1997-04-06 01:30:00"},           {"19970406", 3, "Sun 1997-04-06 03:30:00 daylight"},
      {"19970611", 23, "Wed 1997-06-11 23:30:00 daylight"}, {"19971026", 0, "Sun 1997-10-26 00:30:00 daylight"},
      {"19971026", 23, "Sun 1997-10-26 23:30:00"},          {"18500611", 12, "Tue 1850-06-11 12:30:00 daylight"},
  };
  for (const auto& [date, hour, shown] : cases) {
    EXPECT_EQ(ToText(TQVornDateTime(date, hour, 30, 0, Eastern()), Eastern()), shown);
  }

  tm fields;
  TQVornDateTime(31, 2, 1997, 10, 0, 0, Gmt()).FillTm(fields, Eastern());
  EXPECT_EQ(fields.tm_hour, INT_MIN);
}

TEST(VornDateTime, MovesItsDateAtEachMidnightPassed) {
  const auto at = [](uint16_t hour, uint16_t minute, uint16_t second) {
    return TQVornDateTime(11, 6, 1997, hour, minute, second, Gmt());
  };
  // Midnight belongs to the day that it begins: 00:00:30 less 30 seconds stays on 11 June, less 60
  // it falls on 10 June.
  const std::pair<TQVornDateTime, const char*> cases[] = {
      {at(23, 30, 0).AddSeconds(3600), "Thu 1997-06-12 00:30:00"},
      {at(0, 0, 0).SubtractSeconds(86400), "Tue 1997-06-10 00:00:00"},
      {at(0, 0, 30).SubtractSeconds(30), "Wed 1997-06-11 00:00:00"},
      {at(0, 0, 30).SubtractSeconds(60), "Tue 1997-06-10 23:59:30"},
      {at(1, 0, 0).AddHours(-2), "Tue 1997-06-10 23:00:00"},
      {at(1, 0, 0).SubtractHours(-47), "Fri 1997-06-13 00:00:00"},
  };
  for (const auto& [value, shown] : cases) {
    EXPECT_EQ(ToText(value, Gmt()), shown);
    EXPECT_EQ(value, TQVornDateTime(TQVornTime(value)));
  }
  EXPECT_EQ(at(1, 0, 0).AddDays(3), TQVornDateTime(TQVornDate(14, 6, 1997).GetDayNumber(), at(1, 0, 0).GetSeconds()));
  EXPECT_EQ(TQVornDateTime(2450000, 86400).GetDayNumber(), 2450001);
  EXPECT_EQ(TQVornDateTime(2450000, 86399).GetDayNumber(), 2450000);
}

TEST(VornDateTime, IsOrderedByItsDateFirstWhileEachBaseSeesOnePart) {
  const TQVornDateTime early(2450000, 900), later(2450000, 901), last(2450001, 0);
  EXPECT_EQ(early.Compare(later), -1);
  EXPECT_EQ(last.Compare(later), 1);
  EXPECT_TRUE(later.IsBetween(early, last));
  EXPECT_FALSE(early.IsBetween(later, last));
  EXPECT_EQ(early.CompareDate(later), 0);
  EXPECT_EQ(last.CompareTime(later), -1);

  TQVornDateTime value = early;
  // Assigning through the base replaces the date alone, so the 900 seconds stay.
  static_cast<TQVornDate&>(value) = last;
  EXPECT_EQ(value, TQVornDateTime(2450001, 900));
  EXPECT_FALSE(static_cast<const TQVornTime&>(TQVornDateTime()).IsValid());
}

TEST(VornDateTime, EndsMonthsAndWeeksAtDaylightMidnightEvenInWinter) {
  const TQVornDateTime value(2, 2, 2000, 15, 0, 0, Eastern());
  TQVornDateTime end;
  value.GetEndOfMonth(end, Eastern());
  // 04:00 GMT is midnight in the Eastern zone at its daylight offset of four hours. At the winter
  // offset of five it would be 05:00.
  EXPECT_EQ(end, TQVornDateTime(29, 2, 2000, 4, 0, 0, Gmt()));
  value.GetEndOfWeek(end, Eastern());
  EXPECT_EQ(end, TQVornDateTime(6, 2, 2000, 4, 0, 0, Gmt()));
}

}  // namespace
