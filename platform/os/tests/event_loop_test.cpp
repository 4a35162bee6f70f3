/*
 * Tests timers, posted calls and watched descriptors. Most tests put a fake loop in place and
 * advance its time by hand, so hours pass at once; the last one runs the default loop with a real
 * thread and a pipe.
 */
#include "os/event_loop.h"

#include <gmock/gmock.h>
#include <unistd.h>

#include <string>
#include <thread>
#include <vector>

#include "support/fake_event_loop.h"

namespace tq::os {
namespace {

using namespace std::chrono_literals;
using test::FakeEventLoop;
using testing::ElementsAre;

TEST(EventLoop, TimersRepeatUntilCancelledEvenFromTheirOwnCallback) {
  FakeEventLoop loop;
  const Milliseconds start = GetEventTime();
  std::vector<Milliseconds> ticks;
  // Declared ahead of the callback, which captures it by reference to cancel its own timer.
  EventId timer = kNoEvent;
  timer = StartTimer(30s, [&] {
    ticks.push_back(GetEventTime() - start);
    if (ticks.size() == 3) CancelEvent(timer);
  });
  // Ten minutes would hold twenty ticks, so the three below show that the cancellation took
  // effect.
  loop.Advance(10min);
  EXPECT_THAT(ticks, ElementsAre(30s, 60s, 90s));
  EXPECT_FALSE(CancelEvent(timer));
}

TEST(EventLoop, ATimerKeepsItsTimeLeftWhenAnotherLoopTakesOver) {
  int ticks = 0;
  const EventId timer = StartTimer(5h, [&] { ++ticks; });
  FakeEventLoop loop;
  loop.Advance(4h);
  EXPECT_EQ(ticks, 0);
  loop.Advance(1h);
  EXPECT_EQ(ticks, 1);
  CancelEvent(timer);
}

TEST(EventLoop, ANestedLoopServesEverythingButTheTimerThatStartedIt) {
  FakeEventLoop loop;
  std::string order;
  const EventId inner = StartTimer(25ms, [&] { order += 'i'; });
  const EventId outer = StartTimer(10ms, [&] {
    order += '(';
    PostCall([&] { order += 'p'; });
    // The inner timer is due at 25 and 50 ms. The outer one, with its period of 10 ms, would come
    // due in between, but a second '(' must not appear while its callback still runs.
    EXPECT_TRUE(RunEventLoopUntil([&] { return order.ends_with("ii"); }));
    order += ')';
  });
  loop.Advance(10ms);
  EXPECT_EQ(order, "(pii)");
  CancelEvent(inner);
  CancelEvent(outer);
  // With both timers cancelled nothing can make the condition true, and the loop gives up instead
  // of waiting.
  EXPECT_FALSE(RunEventLoopUntil([] { return false; }));
}

TEST(EventLoop, TheDefaultLoopWakesForOtherThreadsDescriptorsAndTimers) {
  int pipe_ends[2];
  ASSERT_EQ(pipe(pipe_ends), 0);
  char received = 0;
  bool ticked = false;
  EventId timer = kNoEvent;
  const EventId watch = WatchDescriptor(pipe_ends[0], [&] {
    EXPECT_EQ(read(pipe_ends[0], &received, 1), 1);
    timer = StartTimer(1ms, [&] { ticked = true; });
  });
  // This starts a chain: the posted call writes to the pipe, the watch reads from it and starts a
  // timer, and the timer ends the loop.
  const std::jthread poster([&] { PostCall([&] { EXPECT_EQ(write(pipe_ends[1], "x", 1), 1); }); });

  EXPECT_TRUE(RunEventLoopUntil([&] { return ticked; }));
  EXPECT_EQ(received, 'x');
  EXPECT_TRUE(CancelEvent(watch));
  EXPECT_TRUE(CancelEvent(timer));
  for (const int end : pipe_ends) close(end);
  EXPECT_EQ(WatchDescriptor(pipe_ends[0], [] {}), kNoEvent);
}

}  // namespace
}  // namespace tq::os
