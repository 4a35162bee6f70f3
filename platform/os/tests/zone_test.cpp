/*
 * Checks how the zone named by TZ is described as a standard offset and, where there is one, a
 * daylight season with a yearly start and end. RulesOf sets the variable for a single query and
 * then restores it, so the cases do not affect one another. The last test keeps TZ set and lays a
 * fake zone over it.
 */
#include "os/zone.h"

#include <gtest/gtest.h>

#include "support/fake_zone.h"
#include "support/sandbox.h"

namespace tq::os {
namespace {

using namespace std::chrono;

// Always of a year that is over, which new zone data leaves as it is.
std::optional<ZoneRules> RulesOf(const char* name, year when) {
  const test::ScopedVariable zone("TZ", name);
  return GetZone().GetRules(when);
}

TEST(Zone, DescribesDaylightSavingAsYearlyChanges) {
  constexpr unsigned kLast = ClockChange::kLastWeek;
  const struct {
    const char* name;
    year when;
    seconds standard, daylight;
    // A change is timed by the clock in force until then: Paris goes back at 3h summer time, which
    // is 2h standard time. Moscow stayed on summer time in 2011, so its season ends with the year,
    // at 24h on the last Saturday, 31 December. In the last case the sign counts westwards, so
    // AAA-3 is three hours ahead of UTC; BBB defaults to one hour more, and a change without a
    // time to 2h.
    ClockChange start, end;
  } cases[] = {
      {"America/New_York", 2021y, -5h, -4h, {March, 2, Sunday, 2h}, {November, 1, Sunday, 2h}},
      {"Europe/Paris", 2021y, 1h, 2h, {March, kLast, Sunday, 2h}, {October, kLast, Sunday, 3h}},
      {"Australia/Lord_Howe", 2021y, 10h + 30min, 11h, {October, 1, Sunday, 2h}, {April, 1, Sunday, 2h}},
      {"Africa/Cairo", 2023y, 2h, 3h, {April, kLast, Friday, 0h}, {October, kLast, Friday, 0h}},
      {"Europe/Moscow", 2011y, 3h, 4h, {March, kLast, Sunday, 2h}, {December, kLast, Saturday, 24h}},
      {"AAA-3BBB,M5.1.0,M8.2.1/3:30", 2021y, 3h, 4h, {May, 1, Sunday, 2h}, {August, 2, Monday, 3h + 30min}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto rules = RulesOf(c.name, c.when);
    ASSERT_TRUE(rules && rules->daylight);
    EXPECT_EQ(rules->standard_offset, c.standard);
    EXPECT_EQ(rules->daylight->offset, c.daylight);
    EXPECT_EQ(rules->daylight->start, c.start);
    EXPECT_EQ(rules->daylight->end, c.end);
  }
}

TEST(Zone, DescribesAZoneThatKeepsOneOffset) {
  const auto rules = RulesOf("Asia/Kolkata", 2021y);
  ASSERT_TRUE(rules);
  EXPECT_EQ(rules->standard_offset, 5h + 30min);
  EXPECT_EQ(rules->standard_name, u"India Standard Time");
  EXPECT_FALSE(rules->daylight);
}

TEST(Zone, AbbreviatesASeasonThatHasNoLongName) {
  for (const auto& [place, name] :
       {std::pair{"America/New_York", u"Eastern Daylight Time"}, {"AAA-3BBB,M5.1.0,M8.1.0", u"BBB"}}) {
    const auto rules = RulesOf(place, 2021y);
    ASSERT_TRUE(rules && rules->daylight) << place;
    EXPECT_EQ(rules->daylight->name, name);
  }
}

TEST(Zone, GivesNoRulesRatherThanWrongOnes) {
  EXPECT_FALSE(RulesOf("Africa/Cairo", 2010y)) << "changed its clocks four times";
  // Both changes fall in May, on the first and the fourth Sunday.
  EXPECT_FALSE(RulesOf("AAA-3BBB,M5.1.0,M5.4.0", 2021y));
}

TEST(Zone, LocalTimeFollowsTheVariableUnlessTheZoneIsReplaced) {
  const test::ScopedVariable zone("TZ", "America/New_York");
  const auto day = 2021y / July / 1;
  {
    // Replaces the zone for this block: midnight UTC reads as 03:00, whatever TZ says. After the
    // block New York counts again, where it is 20:00 on the day before.
    const test::FakeZone fake(3h);
    EXPECT_EQ(GetZone().ToLocalTime(sys_days(day)), local_days(day) + 3h);
  }
  EXPECT_EQ(GetZone().ToLocalTime(sys_days(day)), local_days(day) - 4h);
  EXPECT_EQ(GetZone().GetState(sys_days(day)).abbreviation, "EDT");
}

}  // namespace
}  // namespace tq::os
