/*
 * Checks the date and time classes that can be stored as objects: their archive forms, their
 * arithmetic, their names and text taken from a locale, and the field-by-field changes of
 * TQSmartTime. Expected values are mostly built in GMT, so the zone of the machine does not
 * matter, and tests that need a zone or a locale set one up for a limited scope. The older
 * date-time form depends on a bias that the process keeps once it has seen it, which makes the
 * order of zones matter.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "support/scoped_zone.h"
#include "support/started_formats.h"
#include "support/streams.h"
#include "time_text.h"
#include "utilkit/date_array.h"
#include "utilkit/date_time.h"
#include "utilkit/locale.h"
#include "utilkit/smart_time.h"

namespace {

using tq::test::Bytes;

// The time of day has three different parts, so a change of month or year that disturbs it shows
// in the text.
TQSmartTime At(const char* date) { return TQSmartTime(TQTime(TQVornDate(date), 10, 20, 30, TQTimeZone::GetGMT())); }

std::string ToText(const TQSmartTime& time) { return tq::test::ToText(time.GetValue(), TQTimeZone::GetGMT()); }

template <class T>
void ExpectStoredAs(const T& object, const char* bytes) {
  SCOPED_TRACE(bytes);
  tq::test::MemoryWriter out;
  // Writing through a pointer stores the class name before the value, and reading through a
  // pointer makes a new object.
  out.archive << &object;
  EXPECT_EQ(out.GetBytes(), Bytes(bytes));

  tq::test::MemoryReader in(Bytes(bytes));
  T* restored = nullptr;
  in.archive >> restored;
  // Takes ownership before the assertion, which leaves the function at once when it fails.
  const std::unique_ptr<T> owner(restored);
  ASSERT_TRUE(restored);
  EXPECT_EQ(*restored, object);
}

TEST(DateObjects, KeepTheirStoredForms) {
  // 1ADB2400 is 0x24DB1A, or 2415386, the day number of 1 January 1901, and 100E0000 is 3600.
  ExpectStoredAs(TQDate(1, 1, 1901), "FFFFFFFF 0600 'TQDate' 1ADB2400");
  ExpectStoredAs(TQTime(3600U), "FFFFFFFF 0600 'TQTime' 100E0000");
  ExpectStoredAs(TQSmartTime(TQTime(3600U)), "FFFFFFFF 0B00 'TQSmartTime' 100E0000");
  ExpectStoredAs(TQDateTime(2415386U, 3600U), "FFFFFFFF 0A00 'TQDateTime' D6FFFFFF 1ADB2400 100E0000");
}

// As a value, the pair has neither a class name nor the leading word of the object form. The 86400
// seconds are a whole day, and they must not be carried over into the date.
TEST(DateObjects, ADateTimeAsAValueIsTwoWordsThatComeBackUnchanged) {
  const std::string words = Bytes("1ADB2400 80510100");
  TQDateTime value;
  tq::test::MemoryReader in(words);
  in.archive >> value;
  tq::test::MemoryWriter out;
  out.archive << value;
  EXPECT_EQ(value.GetSeconds(), 86400);
  EXPECT_EQ(out.GetBytes(), words);
}

TEST(DateObjects, TheOlderDateTimeFormIsShiftedByTheStandardBiasFirstSeen) {
  for (const char* place : {"EST5EDT,M3.2.0,M11.1.0", "JST-9"}) {
    const tq::test::ScopedZone zone(place);
    TQDateTime value;
    ASSERT_TRUE(tq::test::RestoreFrom(Bytes("1ADB2400 100E0000"), value));
    // The second zone is nine hours ahead of GMT, yet the shift is still 18000 seconds, because
    // the bias of the first zone has been kept. The zones must therefore be tried in this order.
    EXPECT_EQ(value, TQDateTime(2415386U, 3600U - 18000U)) << place;
  }
}

// The bias is kept for the life of the process, so only a process of its own can show whose it is.
TEST(DateObjects, ArraysOfDateTimesTakeTheBiasThatTheyFirstSee) {
  // In this style the child runs the test program afresh, so a bias fixed by an earlier test does
  // not reach it.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const auto read_in_two_zones = [] {
    {
      const tq::test::ScopedZone zone("EST5EDT,M3.2.0,M11.1.0");
      TQDateTime value;
      tq::test::RestoreFrom(Bytes("1ADB2400 100E0000"), value);
    }
    const tq::test::ScopedZone zone("JST-9");
    TQArrayTQBasicVornDateTime array;
    tq::test::RestoreFrom(Bytes("01000000 1ADB2400 100E0000"), array);
    // Reading a single value under EST must not settle the bias for arrays. The array sees JST
    // first, whose bias is -32400, so subtracting it adds nine hours. The exit code carries the
    // result to the parent.
    std::exit(array.GetSize() == 1 && array[0].GetSeconds() == 3600U + 32400U ? 0 : 1);
  };
  EXPECT_EXIT(read_in_two_zones(), testing::ExitedWithCode(0), "");
}

// 29 February 2000 is day 60 of its year, hence 59 days after day 1. Asking for the previous day
// of the same name goes back a full week, not zero days.
TEST(DateObjects, CalculateAsTheirValuesDo) {
  TQDate date(28, 2, 2000);
  EXPECT_EQ(++date + 1, TQDate("20000301"));
  EXPECT_EQ(date - TQDate(1, 2000), 59);
  EXPECT_LT(date.GetPreviousWeekDay(date.GetDayOfWeek()), date - 6);

  TQDateTime value(date);
  // These calls change the value itself, and the two checks below rely on its new time.
  EXPECT_EQ(value.AddHours(25).SubtractSeconds(1), TQDateTime(1, 3, 2000, 0, 59, 59, TQTimeZone::GetGMT()));
  EXPECT_EQ(value.GetPreviousWeekDay(1), TQDate(28, 2, 2000));
  EXPECT_EQ((value.Max(TQTime()) - TQDateTime(date).Min(TQTime(UINT32_MAX))).GetSeconds(), 25 * 3600 - 1);
}

TEST(DateObjects, TakeTheirNamesFromTheProcessLocaleIfThereIsOne) {
  TQString month, day;
  {
    const tq::test::StartedFormats formats(tq::test::GermanLocale());
    TQDate("19970615").GetMonthName(month);
    TQDateTime("19970615").GetDayName(day);
    EXPECT_EQ(month.View(), "Juni");
    EXPECT_EQ(day.View(), "Sonntag");
  }
  // The string still holds "Sonntag" from the scope above, so this also shows that it is emptied
  // when no locale is there.
  TQDate("19970615").GetDayName(day);
  EXPECT_EQ(day.View(), "");
}

TEST(DateObjects, ReadATimeOfDayWithTheLocaleGiven) {
  const tq::test::StartedFormats formats(tq::test::GermanLocale(), std::chrono::hours(-3));
  const TQTimeZone* zone = TQTimeZone::GetCurrent();
  const TQDateTime day("19901130");
  EXPECT_EQ(TQDateTime(day, "22:54:56", zone, Get_pLocaleSettings()), TQDateTime(day, 22, 54, 56, zone));
  EXPECT_EQ(TQTime(TQVornDate(), "22:54:56", zone, Get_pLocaleSettings()), TQTime());

  const TQTimeZone* gmt = TQTimeZone::GetGMT();
  // Text that is no time of day, or a missing locale, leaves the plain day without reporting an
  // error.
  EXPECT_EQ(TQDateTime(day, "25:61:00", gmt, Get_pLocaleSettings()), day);
  EXPECT_EQ(TQDateTime(day, "22:54:56", gmt, nullptr), day);
}

TEST(SmartTime, CountsItsExternalValueFromDecember1970) {
  // The base is 25550 days, or 2207520000 seconds, after 1 January 1901. A default time lies
  // before the base, so its value wraps to 2^32 - 2207520000.
  EXPECT_EQ(TQSmartTime().GetExternalValue(), 2087447296);
  EXPECT_EQ(ToText(TQSmartTime(0)), "Tue 1970-12-15 00:00:00");
}

// A day that the new month lacks becomes its last day, as 31 January does on 28 February. The last
// case would reach 1896 and is held at 1901, where February has 28 days.
TEST(SmartTime, AddsMonthsAndYearsWithoutLeavingTheMonthThatItReaches) {
  const struct {
    const char* from;
    int16_t months;
    const char* to;
  } cases[] = {
      {"19971115", 1, "19971215"},   {"19971115", 2, "19980115"}, {"19971115", -11, "19961215"},
      {"19971115", -23, "19951215"}, {"19970131", 1, "19970228"}, {"19960331", -1, "19960229"},
      {"19040229", -96, "19010228"},
  };
  for (const auto& c : cases) {
    TQSmartTime time = At(c.from);
    time.AddMonths(c.months);
    EXPECT_EQ(ToText(time), ToText(At(c.to))) << c.from << ' ' << c.months;
  }
  TQSmartTime leap_day = At("19960229");
  leap_day.AddYears(1);
  EXPECT_EQ(ToText(leap_day), ToText(At("19970228")));
}

TEST(SmartTime, ChangesOneFieldAtATime) {
  TQSmartTime time = At("19970611");
  time.SetYear(2001);
  time.SetMonth(2);
  time.SetDay(3);
  time.SetHour(4);
  time.SetMinute(5);
  time.SetSecond(6);
  EXPECT_EQ(ToText(time), "Sat 2001-02-03 04:05:06");
  // Three days back is 31 January 04:05:06, five hours back is 30 January 23:05:06, 55 minutes on
  // is 31 January 00:00:06, and seven seconds back crosses midnight again.
  time.AddDays(-3);
  time.AddHours(-5);
  time.AddMinutes(55);
  time.AddSeconds(-7);
  EXPECT_EQ(ToText(time), "Tue 2001-01-30 23:59:59");

  uint16_t month, day, year, hour, minute, second;
  time.GetComponents(month, day, year, hour, minute, second);
  TQSmartTime copy;
  copy.SetComponents(month, day, year, hour, minute, second);
  EXPECT_EQ(copy, time);
}

}  // namespace
