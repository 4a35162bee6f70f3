/*
 * Checks where time zones get their biases, names and yearly changes from: built-in rules, a
 * host's own rules, the system or a settings file. Describe and ChangesOf turn a zone into text,
 * so that one comparison covers several properties. The current zone is cached for the process, so
 * after a change of TZ, clock or file the zones must be released before asking again; ScopedZone
 * does so at both ends of its scope.
 */
#include "utilkit/time_zone.h"

#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <string>

#include "os/environment.h"
#include "support/failing_file_calls.h"
#include "support/fake_clock.h"
#include "support/fake_zone.h"
#include "support/scoped_zone.h"
#include "time_text.h"
#include "utilkit/time_zones.h"
#include "utilkit/vorn_date_time.h"

namespace {

using namespace std::chrono;
using tq::test::ToText;

// Biases are seconds to add to local time to reach GMT, so they are positive west of Greenwich:
// 18000 for five hours.
std::string Describe(const TQTimeZone& zone) {
  TQString standard_name, daylight_name;
  zone.GetStandardName(standard_name);
  zone.GetDaylightName(daylight_name);
  return std::string(standard_name) + ' ' + std::to_string(zone.GetStandardBias()) +
         (zone.HasDaylightTime() ? " then " : " never ") + std::string(daylight_name) + ' ' +
         std::to_string(zone.GetDaylightBias());
}

std::string ChangesOf(const TQTimeZone& zone, int in_year) {
  tm start{}, end{};
  start.tm_year = end.tm_year = in_year - 1900;
  zone.GetDaylightStart(start);
  zone.GetDaylightEnd(end);
  // Without daylight time the year comes back as INT_MIN, which has to be caught first because
  // ToText indexes its weekday names with tm_wday.
  return start.tm_year == INT_MIN ? "none" : ToText(start) + " to " + ToText(end);
}

void WriteZoneFile(const std::string& text) {
  tq::test::WriteFile(tq::os::GetUserFolder(tq::os::UserFolder::Config) + "/tqtz.ini", text);
}

// Years that are over, so that neither the date nor new zone data can take a case away from what it stands for.
TEST(TimeZone, AgreesWithTheSystemsZoneDataAllYear) {
  const std::pair<const char*, year> cases[] = {
      {"America/New_York", 2025y}, {"Europe/Paris", 2025y}, {"Australia/Sydney", 2025y}, {"Asia/Kolkata", 2025y},
      {"Africa/Cairo", 2025y},     {"America/Nuuk", 2025y}, {"Europe/Moscow", 2011y},    {"Europe/Moscow", 2014y},
  };
  for (const auto& [name, in_year] : cases) {
    SCOPED_TRACE(name);
    const tq::test::FakeClock clock(in_year / July / 1);
    const tq::test::ScopedZone place(name);
    const TQTimeZone* zone = TQTimeZone::GetCurrent();
    for (sys_seconds moment = sys_days(in_year / January / 1); moment < sys_days(in_year / December / last);
         moment += 30min) {
      const time_t system_time = system_clock::to_time_t(moment);
      tm local;
      localtime_r(&system_time, &local);
      // tm_gmtoff counts east and the bias west, hence the sign: New York in summer has -14400,
      // and 14400 differs from the standard 18000.
      local.tm_isdst = -local.tm_gmtoff != zone->GetStandardBias();  // which a move for good is not to the system
      const TQVornTime time(static_cast<uint32_t>((moment - sys_days(1901y / 1 / 1)).count()));
      ASSERT_EQ(ToText(time, zone), ToText(local));
      ASSERT_EQ(ToText(TQVornDateTime(TQVornDate(local).GetDayNumber(), time.GetSeconds()), zone), ToText(local));

      // When clocks go back, an hour occurs twice and the earlier one is expected: on 2 November
      // 2025 in New York 01:30 stands for 05:30 GMT, although the loop meets it again at 06:30
      // GMT.
      const bool repeated = !local.tm_isdst && (time - 3600).IsDaylightTime(zone);
      ASSERT_EQ(TQVornTime(local, zone), repeated ? time - 3600 : time) << ToText(local);
    }
  }
}

TEST(TimeZone, WholeHourZonesHaveBuiltInNames) {
  EXPECT_EQ(Describe(*TQTimeZone::GetGMT()), "GMT 0 never GMT 0");
  EXPECT_EQ(Describe(TQTimeZoneFixed(5, 1)), "EST 18000 then EDT 14400");
  EXPECT_EQ(Describe(TQTimeZoneFixed(-1, 2)), "MET -3600 then MET DST -7200");
  // Hours outside the range are clamped, -99 to -12 and 99 to 11.
  EXPECT_EQ(Describe(TQTimeZoneFixed(-99, nullptr)), "GMT+12 -43200 never GMT+12 -43200");
  EXPECT_EQ(Describe(TQTimeZoneFixed(99, 1)), "GMT-11 39600 then GMT-12 36000");

  // This zone has a daylight name and bias but no rule that dates the changes, so none are
  // reported and the end of daylight time is 0.
  const TQTimeZoneFixed without_rule(0, 3);
  EXPECT_EQ(Describe(without_rule), "GMT 0 then WET DST -3600");
  EXPECT_EQ(ChangesOf(without_rule, 1997), "none");
  EXPECT_EQ(TQVornTime::GetDaylightEnd(1997, &without_rule).GetSeconds(), 0);
}

TEST(TimeZone, FindsTheRuleOfEachYear) {
  // The latest rule that has begun by the given year applies: 1986 still starts on the last Sunday
  // in April, 1987 on the first.
  const std::pair<int, const char*> cases[] = {
      {1960, "Sun 1960-04-24 02:00:00 to Sun 1960-10-30 02:00:00"},
      {1967, "Sun 1967-04-02 02:00:00 to Sun 1967-10-29 02:00:00"},
      {1974, "Sun 1974-01-06 02:00:00 to Sun 1974-10-27 02:00:00"},
      {1975, "Sun 1975-02-23 02:00:00 to Sun 1975-10-26 02:00:00"},
      {1986, "Sun 1986-04-27 02:00:00 to Sun 1986-10-26 02:00:00"},
      {1987, "Sun 1987-04-05 02:00:00 to Sun 1987-10-25 02:00:00"},
  };
  for (const auto& [in_year, changes] : cases) EXPECT_EQ(ChangesOf(TQTimeZoneFixed(5, 1), in_year), changes);
  EXPECT_EQ(ChangesOf(TQTimeZoneFixed(-1, 2), 1995), "Sun 1995-03-26 02:00:00 to Sun 1995-09-24 02:00:00");
}

TEST(TimeZone, FollowsAHostsOwnRules) {
  // Months count from 0, and a week of -1 means a plain date: 15 October, 90 minutes after
  // midnight. The end is week 4 of February, also counted from 0, on day 0: the fifth Sunday, 29
  // February 2004, at 180 minutes.
  const TQDaylightRule southern(nullptr, 1990, true, 9, -1, 15, 90, 1, 4, 0, 180);
  // A rule links to the one before it and takes over from its year on, so January 2005 has no
  // daylight time; 1989, before the first rule, has none either.
  const TQDaylightRule abolished(&southern, 2005, false, {}, {});
  const TQTimeZoneFixed zone(3, &abolished);
  EXPECT_EQ(ChangesOf(zone, 2004), "Fri 2004-10-15 01:30:00 to Sun 2004-02-29 03:00:00");
  EXPECT_EQ(ChangesOf(zone, 2005), "none");
  for (const auto& [date, in_daylight] :
       {std::pair{"20040115", true}, {"20040715", false}, {"20050115", false}, {"19890115", false}}) {
    EXPECT_EQ(TQVornTime(TQVornDate(date), 12, 0, 0, &zone).IsDaylightTime(&zone), in_daylight) << date;
  }
}

TEST(TimeZone, LoadsAFileOnlyWhenAllOfItIsInRange) {
  const std::string rest =
      "bias = -60\r\nStandardName=\"Winter\"\r\nStandardMonth=10\r\nStandardDay=5\r\nStandardHour=3\r\n"
      "DaylightName=Summer\nDaylightBias=-60\nDaylightMonth=3\nDaylightDay=2\nDaylightDayOfWeek=6\nDaylightMinute=30\n"
      "[Other]\nStandardBias=99\n";
  TQTimeZoneSystem zone;
  EXPECT_FALSE(zone.LoadFromFile());
  for (const char* line : {"StandardMonth=-1", "StandardMonth=13", "DaylightMonth=0", "DaylightDay=6", "StandardDay=0",
                           "StandardDayOfWeek=7", "DaylightDayOfWeek=-1"}) {
    WriteZoneFile(std::string("[CurrentTimeZone]\n") + line + '\n' + rest);
    EXPECT_FALSE(zone.LoadFromFile() || zone.IsLoaded()) << line;
  }

  WriteZoneFile("[currenttimezone]\r\n;Bias=0\r\n" + rest);
  ASSERT_TRUE(zone.LoadFromFile() && zone.IsLoaded());
  // Biases in the file are minutes, and the daylight bias is added to the general one: -60 - 60 =
  // -120 minutes, or -7200 seconds.
  EXPECT_EQ(Describe(zone), "Winter -3600 then Summer -7200");
  // Day 2 with weekday 6 is the second Saturday in March, and the missing hour counts as 0; day 5
  // is the last Sunday in October.
  EXPECT_EQ(ChangesOf(zone, 1997), "Sat 1997-03-08 00:30:00 to Sun 1997-10-26 03:00:00");
}

TEST(TimeZone, AFileThatCannotBeReadLeavesTheZoneAsItWas) {
  WriteZoneFile("[CurrentTimeZone]\nStandardMonth=0\nBias=300\nStandardName=File\n");
  TQTimeZoneSystem zone;
  ASSERT_TRUE(zone.LoadFromFile());
  const tq::test::FailingFileCalls failing_read(tq::os::FileCall::Read, 1);
  EXPECT_FALSE(zone.LoadFromFile() || zone.IsLoaded());
  // The failed read marks the zone as not loaded but keeps the earlier values. The double blank is
  // the empty daylight name.
  EXPECT_EQ(Describe(zone), "File 18000 never  18000");
}

TEST(TimeZone, TheCurrentOneComesFromTheFirstSourceThatKnowsIt) {
  // Declared first, so that it releases the zones after the fake system is gone.
  const tq::test::ScopedZone released_afterwards("UTC");
  tq::test::FakeZone system(2h);
  const auto describe_anew = [] {
    TQTimeZone::ReleaseAll();
    return Describe(*TQTimeZone::GetCurrent());
  };
  WriteZoneFile("[CurrentTimeZone]\nStandardMonth=0\nBias=300\nStandardBias=30\nStandardName=File\n");
  EXPECT_EQ(describe_anew(), "Fake Time -7200 never Fake Time -7200");
  system.ForgetRules();
  // (300 + 30) * 60 = 19800, while the daylight bias has nothing added and stays at 300 * 60 =
  // 18000.
  EXPECT_EQ(describe_anew(), "File 19800 never  18000");
  WriteZoneFile("");
  EXPECT_EQ(describe_anew(), "FAKE -7200 never FAKE -10800");
}

TEST(TimeZone, AZoneWhoseYearFitsNoRuleStillHasDaylightTime) {
  const tq::test::FakeClock clock(2021y / July / 15);
  // Three hours west, with daylight time from the first to the last Sunday in July; the clock
  // stands between the two.
  const tq::test::ScopedZone place("AAA3BBB,M7.1.0,M7.5.0");
  EXPECT_EQ(Describe(*TQTimeZone::GetCurrent()), "AAA 10800 then BBB 7200");
  EXPECT_EQ(Describe(*TQTimeZone::GetLocal()), "AAA 10800 never AAA 10800");
}

}  // namespace
