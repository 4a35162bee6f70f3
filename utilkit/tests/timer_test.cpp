/*
 * Drives timers with a fake event loop in which time passes only through Advance, so the expiry
 * seconds are exact. Delay and period are tenths of a second, and with a period a delay of 0 puts
 * the first expiry one period after the start. The fixture creates the timer manager that Start
 * needs; NotingTimer records the second of an expiry and then runs the test's action.
 */
#include "utilkit/timer.h"

#include <gmock/gmock.h>

#include <functional>
#include <memory>
#include <vector>

#include "support/fake_event_loop.h"
#include "support/recorded_trace.h"
#include "support/started_base.h"
#include "utilkit/timer_manager.h"

namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

// Notes the second at which each expiry comes, counted from its construction.
class NotingTimer : public TQTimer {
 public:
  using TQTimer::TQTimer;

  void Expired() override {
    seconds.push_back((tq::os::GetEventTime() - origin_) / 1s);
    // Runs a copy because the action may delete this timer and on_expiry with it; nothing may
    // touch the timer after the call.
    if (const auto action = on_expiry) action();
  }

  std::vector<int64_t> seconds;
  std::function<void()> on_expiry;

 private:
  tq::os::Milliseconds origin_ = tq::os::GetEventTime();
};

class Timer : public testing::Test {
 protected:
  Timer() { TQCreateTimerManager(); }
  ~Timer() override { TQDestroyTimerManager(); }

  tq::test::FakeEventLoop loop_;
};

TEST_F(Timer, ExpiresAfterItsDelayAndThenEveryPeriod) {
  // With delay 1300 and period 700, expiries come at 130, 200 and 270 seconds. Without a period
  // there is a single one, at once if the delay is 0 too.
  const struct {
    uint32_t delay, period;
    std::vector<int64_t> seconds;
  } cases[] = {
      {0, 1200, {120, 240}}, {0, 1000, {100, 200, 300}},   {0, 600, {60, 120, 180, 240, 300}},
      {50, 0, {5}},          {1300, 700, {130, 200, 270}}, {2050, 300, {205, 235, 265, 295}},
      {0, 0, {0}},
  };
  for (const auto& [delay, period, seconds] : cases) {
    NotingTimer timer(delay, period);
    ASSERT_TRUE(timer.Start().IsSuccess());
    loop_.Advance(300s);
    EXPECT_EQ(timer.seconds, seconds) << delay << ' ' << period;
    EXPECT_EQ(timer.GetOSTimer()->GetTimerId() != 0, period != 0);
  }
}

TEST_F(Timer, CountsDownTheDelayAndThenThePeriod) {
  NotingTimer timer(50, 1200);
  timer.Start();
  EXPECT_EQ(timer.GetTimeLeft(), 50u);
  loop_.Advance(5001ms);
  // One millisecond into a period of 1200 leaves 1199.99 tenths, rounded down.
  EXPECT_EQ(timer.GetTimeLeft(), 1199u);
  timer.Stop();
  loop_.Advance(200s);
  EXPECT_EQ(timer.GetTimeLeft(), 0u);
  EXPECT_THAT(timer.seconds, ElementsAre(5));
}

TEST_F(Timer, ARestartBeginsAWholePeriod) {
  NotingTimer timer(0, 1200);
  timer.Start();
  loop_.Advance(90s);
  timer.Start();
  loop_.Advance(130s);
  // 90 + 120 = 210: the 90 seconds already spent do not count.
  EXPECT_THAT(timer.seconds, ElementsAre(210));
}

TEST_F(Timer, ExpiredMayStopRestartOrDeleteIt) {
  NotingTimer stopped(50, 1000);
  stopped.on_expiry = [&] { stopped.Stop(); };
  NotingTimer restarted(1000, 0);
  restarted.on_expiry = [&] { restarted.Start(); };
  auto deleted = std::make_unique<NotingTimer>(0, 1000);
  deleted->on_expiry = [&] { deleted.reset(); };
  for (NotingTimer* timer : {&stopped, &restarted, deleted.get()}) timer->Start();

  loop_.Advance(300s);
  EXPECT_THAT(stopped.seconds, ElementsAre(5));
  EXPECT_THAT(restarted.seconds, ElementsAre(100, 200, 300));
  EXPECT_EQ(deleted, nullptr);
}

TEST_F(Timer, TracesEachWindowOfAPeriod) {
  const tq::test::StartedBase base;
  const tq::test::RecordedTrace trace;
  NotingTimer timer(0, 1000);
  timer.Start();
  loop_.Advance(100s);
  EXPECT_THAT(trace.Text(), testing::HasSubstr("Period: 1000    Start Time: 3600000   Consummed: 600"));
  // 4294966695 is the largest 32-bit value less one window of 600, so that value plus a window
  // still fits.
  EXPECT_THAT(trace.Text(), testing::HasSubstr("MaxWindows: 600   MaxOfMax: 4294966695"));
}

TEST_F(Timer, TheManagerTakesRunningTimersWithIt) {
  auto inner = std::make_shared<NotingTimer>(0, 10);
  const std::weak_ptr watched = inner;
  auto* outer = new NotingTimer(0, 10);
  outer->Start();
  inner->Start();
  // The closure holds the last reference to inner, so when the manager deletes outer, inner goes
  // with it, although it is a running timer itself.
  outer->on_expiry = [owned = std::move(inner)] {};

  TQDestroyTimerManager();
  EXPECT_TRUE(watched.expired());
  EXPECT_EQ(tq::os::GetTimeToNextEvent(), std::nullopt);
  EXPECT_FALSE(NotingTimer(0, 10).Start().IsSuccess());
}

TEST_F(Timer, TheManagerKnowsATimerOnlyWhileItRuns) {
  NotingTimer timer(0, 10);
  timer.Start();
  // A second create keeps the existing manager, which still finds the timer.
  TQCreateTimerManager();
  TQTimerManager& manager = *TQGetTimerManager();
  EXPECT_EQ(manager.GetTimer(timer.GetOSTimer()->GetTimerId()), &timer);
  EXPECT_TRUE(manager.RemoveTimer(&timer).IsSuccess());
  EXPECT_FALSE(manager.RemoveTimer(&timer).IsSuccess());
  loop_.Advance(5s);
  EXPECT_THAT(timer.seconds, ElementsAre());
}

}  // namespace
