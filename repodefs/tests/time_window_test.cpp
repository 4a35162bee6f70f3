/*
 * Checks when repeating windows open and close, by fixed cases, at the limits of the 32-bit time
 * values, and against a plain walk over random windows. MakeWindow builds a window from spans, and
 * GetClose reduces the answer to one number, the closing time or 0. The last test covers lists of
 * windows.
 */
#include "repodefs/time_window.h"

#include <gmock/gmock.h>

#include <random>

#include "corekit/list.h"
#include "utilkit/smart_time.h"

namespace tq::test {
namespace {

using enum TimeUnit;

struct Span {
  int16_t count;
  TimeUnit unit;
};

uint32_t At(uint16_t year, uint16_t month, uint16_t day, uint16_t hour = 0, uint16_t minute = 0) {
  TQSmartTime time;
  time.SetComponents(month, day, year, hour, minute, 0);
  return time.GetExternalValue();
}

TQTimeWindow MakeWindow(uint32_t start, uint32_t end, Span period, Span duration = {}, Span offset = {}) {
  TQTimeWindow window;
  window.start = start;
  window.end = end;
  std::tie(window.period_count, window.period_unit) = std::pair(period.count, period.unit);
  std::tie(window.duration_count, window.duration_unit) = std::pair(duration.count, duration.unit);
  std::tie(window.offset_count, window.offset_unit) = std::pair(offset.count, offset.unit);
  return window;
}

// 0 when the moment is in no window.
uint32_t GetClose(const TQTimeWindow& window, uint32_t moment) {
  // Neither 0 nor an expected close: if IsInWindow left it alone on a miss, the check below would
  // fail.
  uint32_t close = 99;
  const bool inside = window.IsInWindow(moment, 0, close);
  EXPECT_EQ(inside, close != 0);
  return close;
}

TEST(TimeWindow, OpensInEachPeriodWithinItsRange) {
  const uint32_t start = At(1997, 6, 15, 10, 30);  // a Sunday
  const uint32_t end = At(1999, 1, 1, 8);
  // Counted from midnight, this opens at 8 and closes at 10, with the closing moment still inside.
  // On June 15 the range begins at 10:30, so 9 o'clock is too early although the hours fit.
  const TQTimeWindow daily = MakeWindow(start, end, {1, Day}, {2, Hour}, {8, Hour});
  // Weeks begin on Monday, so the first opening is June 9, before the range, and the next is June
  // 16.
  const TQTimeWindow weekly = MakeWindow(start, end, {1, Week}, {1, Day});
  // January 1 and 30 days make January 31. A month later gives February 28, and the next step
  // March 28, not 31.
  const TQTimeWindow month_end = MakeWindow(At(1997, 1, 1), end, {1, Month}, {1, Hour}, {30, Day});
  const TQTimeWindow once = MakeWindow(start, end, {});
  const std::tuple<TQTimeWindow, uint32_t, uint32_t> cases[] = {
      {daily, At(1997, 6, 15, 9), 0},
      {daily, At(1997, 6, 16, 8), At(1997, 6, 16, 10)},
      {daily, At(1997, 6, 16, 10), At(1997, 6, 16, 10)},
      {daily, At(1997, 6, 16, 10) + 1, 0},
      {daily, end, 0},  // a window must open before the end
      {weekly, At(1997, 6, 16, 12), At(1997, 6, 17)},
      {weekly, At(1997, 6, 22, 12), 0},
      {month_end, At(1997, 2, 28), At(1997, 2, 28, 1)},
      {month_end, At(1997, 3, 28), At(1997, 3, 28, 1)},  // each step starts from the one before
      {once, start, TQTimeWindow::kWholeRange},
      {once, end, TQTimeWindow::kWholeRange},
      {once, end + 1, 0},
      {MakeWindow(start, end, {1, TimeUnit{2}}, {1, Year}), start, 0},
  };
  for (const auto& [window, moment, close] : cases) EXPECT_EQ(GetClose(window, moment), close) << moment;
}

TEST(TimeWindow, CopesWithTheEndsOfTime) {
  // The first window that holds this moment closes 45 seconds after it, beyond 32 bits, so the
  // answer is capped.
  EXPECT_EQ(GetClose(MakeWindow(0, UINT32_MAX, {1, Minute}, {2, Minute}), UINT32_MAX), UINT32_MAX);
  // The year's beginning for time 0 is January 1, 1970, before the first value that 32 bits can
  // express.
  EXPECT_EQ(GetClose(MakeWindow(0, UINT32_MAX, {1, Year}, {1, Minute}), UINT32_MAX), 0U);
  EXPECT_EQ(GetClose(MakeWindow(0, UINT32_MAX, {1, Year}, {INT16_MAX, Year}), 5), UINT32_MAX);
  // A negative period steps back from the first opening, so a later moment is never reached.
  EXPECT_EQ(GetClose(MakeWindow(0, UINT32_MAX, {-1, Minute}, {1, Minute}), At(1997, 1, 1)), 0U);
  EXPECT_EQ(GetClose(MakeWindow(0, UINT32_MAX, {1, Week}, {1, Day}), At(1997, 6, 16)), At(1997, 6, 17));
}

// Uses the arithmetic of TQSmartTime, so the expected values do not come from the code under test.
uint32_t Add(uint32_t external_value, Span span) {
  TQSmartTime time(external_value);
  if (span.unit == Hour) time.AddHours(span.count);
  if (span.unit == Day) time.AddDays(span.count);
  if (span.unit == Month) time.AddMonths(span.count);
  return time.GetExternalValue();
}

TEST(TimeWindow, AgreesWithAWalkFromWindowToWindow) {
  std::mt19937 random(1);
  const auto pick = [&](int low, int high) { return std::uniform_int_distribution(low, high)(random); };
  const auto pick_span = [&](int low, int high) {
    return Span{static_cast<int16_t>(pick(low, high)), std::array{Hour, Day, Month}[pick(0, 2)]};
  };
  // Midnight on January 1 begins a day and a month alike, so the walk can start from here for any
  // of the three units.
  const uint32_t start = At(1996, 1, 1);
  const uint32_t end = At(1997, 1, 1);
  for (int round = 0; round < 2000; ++round) {
    // About one period in four runs backwards.
    const Span period = pick(0, 3) ? pick_span(1, 30) : pick_span(-30, -1);
    const Span duration = pick_span(-1, 3);
    const Span offset = pick_span(-5, 31);
    // Whole hours often fall exactly on an opening or a close. 1996 has 366 days, so the last pick
    // is the end of the range itself.
    const uint32_t moment = start + pick(0, 366 * 24) * 3600;

    uint32_t expected = 0;
    // The lower bound stops backward walks. Moments begin in 1996 and a window lasts three months
    // at most, so an opening before 1995 could not hold one.
    for (uint32_t opening = Add(start, offset); !expected && opening > At(1995, 1, 1) && opening < end;
         opening = Add(opening, period)) {
      if (opening <= moment && moment <= Add(opening, duration)) expected = Add(opening, duration);
    }
    ASSERT_EQ(GetClose(MakeWindow(start, end, period, duration, offset), moment), expected) << round;
  }
}

TEST(TimeWindow, InAListTheFirstThatHoldsTheMomentDecides) {
  TQTimeWindow early = MakeWindow(0, 10, {});
  TQTimeWindow hourly = MakeWindow(0, 9000, {1, Hour}, {1, Minute});
  TQListLPTQFirst windows;
  TQListLPTQFirst more;
  uint32_t close = 99;
  // An empty list sets no limit: the answer is yes, and the close is left untouched.
  EXPECT_TRUE(IsInAnyWindow(windows, 5, 0, close));
  EXPECT_EQ(close, 99U);

  windows.AddTail(&early);
  more.AddTail(&hourly);
  MoveWindows(windows, more);
  EXPECT_TRUE(more.IsEmpty());
  // Moment 5 lies in both windows, and the first in the list answers with kWholeRange, which is 1.
  // Moment 30 is past the first and in the hourly one, which closes at 60.
  for (const auto& [moment, expected] : {std::pair(5U, 1U), {30, 60}, {61, 0}}) {
    EXPECT_EQ(IsInAnyWindow(windows, moment, 0, close), expected != 0);
    EXPECT_EQ(close, expected);
  }
}

}  // namespace
}  // namespace tq::test
