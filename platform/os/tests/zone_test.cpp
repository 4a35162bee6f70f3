#include "os/zone.h"

#include <gtest/gtest.h>

#include "support/fake_zone.h"
#include "support/sandbox.h"

namespace tq::os {
namespace {

using namespace std::chrono;

std::optional<ZoneRules> RulesOf(const char* name, year when) {
  const test::ScopedVariable zone("TZ", name);
  return GetZone().GetRules(when);
}

TEST(Zone, DescribesDaylightSavingAsYearlyChanges) {
  constexpr unsigned kLast = ClockChange::kLastWeek;
  const struct {
    const char* name;
    seconds standard, daylight;
    ClockChange start, end;
  } cases[] = {
      {"America/New_York", -5h, -4h, {March, 2, Sunday, 2h}, {November, 1, Sunday, 2h}},
      {"Europe/Paris", 1h, 2h, {March, kLast, Sunday, 2h}, {October, kLast, Sunday, 3h}},
      {"Australia/Lord_Howe", 10h + 30min, 11h, {October, 1, Sunday, 2h}, {April, 1, Sunday, 2h}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto rules = RulesOf(c.name, 2021y);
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

TEST(Zone, GivesNoRulesRatherThanWrongOnes) {
  EXPECT_FALSE(RulesOf("Europe/Moscow", 2014y)) << "moved its clocks once, for good";
  EXPECT_FALSE(RulesOf("AAA-3BBB,M5.1.0,M8.1.0", 2021y));
}

TEST(Zone, LocalTimeFollowsTheVariableUnlessTheZoneIsReplaced) {
  const test::ScopedVariable zone("TZ", "America/New_York");
  const auto day = 2021y / July / 1;
  {
    const test::FakeZone fake(3h);
    EXPECT_EQ(GetZone().ToLocalTime(sys_days(day)), local_days(day) + 3h);
  }
  EXPECT_EQ(GetZone().ToLocalTime(sys_days(day)), local_days(day) - 4h);
  EXPECT_EQ(GetZone().GetState(sys_days(day)).abbreviation, "EDT");
}

}  // namespace
}  // namespace tq::os
