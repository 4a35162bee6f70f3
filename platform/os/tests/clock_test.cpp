/*
 * Sets the clock and moves it by hand within a block, and then expects the real time once the
 * replacement is gone.
 */
#include "os/clock.h"

#include <gtest/gtest.h>

#include "support/fake_clock.h"

namespace tq::os {
namespace {

using namespace std::chrono;

TEST(Clock, IsTheMachinesAgainAfterAReplacement) {
  const sys_days day = 1997y / June / 11;
  {
    test::FakeClock clock(day, 9h);
    clock.Advance(30min);
    EXPECT_EQ(GetCurrentTime(), day + 9h + 30min);
  }
  EXPECT_GT(GetCurrentTime(), sys_days(2020y / January / 1));
}

}  // namespace
}  // namespace tq::os
