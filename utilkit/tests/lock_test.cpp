/*
 * Checks that a thread can lock a mutex again while holding it and that others stay out, and that
 * a semaphore keeps its count within limits and wakes a waiting thread.
 */
#include <gmock/gmock.h>

#include <thread>
#include <vector>

#include "support/recorded_trace.h"
#include "support/started_base.h"
#include "utilkit/mutex.h"
#include "utilkit/semaphore.h"

namespace {

TEST(Mutex, KeepsOtherThreadsOutWhileItsHolderTakesItAgain) {
  constexpr int kThreads = 4;
  constexpr int kRounds = 2000;
  TQMutex mutex;
  int total = 0;
  std::vector<std::jthread> threads(kThreads);
  for (std::jthread& thread : threads) {
    thread = std::jthread([&] {
      for (int round = 0; round < kRounds; ++round) {
        mutex.Lock();
        mutex.Lock();
        // The read happens under two holds and the write under one. If the inner Unlock freed the
        // mutex, another thread could step between them and an increment would be lost.
        const int seen = total;
        mutex.Unlock();
        total = seen + 1;
        mutex.Unlock();
      }
    });
  }
  // Joins the threads, so total is complete before it is read.
  threads.clear();
  EXPECT_EQ(total, kThreads * kRounds);
}

TEST(Mutex, OnlyItsHolderCanUnlockIt) {
  TQMutex mutex;
  EXPECT_FALSE(mutex.Unlock().IsSuccess());
  ASSERT_TRUE(mutex.Lock().IsSuccess());
  std::thread([&] { EXPECT_FALSE(mutex.Unlock().IsSuccess()); }).join();
  EXPECT_TRUE(mutex.Unlock().IsSuccess());
  EXPECT_FALSE(mutex.Unlock().IsSuccess());
}

TEST(Semaphore, FailsUntilItIsCreatedWithAPossibleCount) {
  const tq::test::StartedBase base;
  const tq::test::RecordedTrace trace;
  TQSemaphore semaphore;
  EXPECT_FALSE(semaphore.Create(-1).IsSuccess());
  EXPECT_FALSE(semaphore.Create(TQSemaphore::kMaxCount + 1).IsSuccess());
  EXPECT_FALSE(semaphore.Signal());
  EXPECT_EQ(semaphore.Wait(), WaitResult::Failed);

  ASSERT_TRUE(semaphore.Create(TQSemaphore::kMaxCount).IsSuccess());
  // The count is already at its maximum; taking one makes room for a signal.
  EXPECT_FALSE(semaphore.Signal());
  EXPECT_EQ(semaphore.Wait(0), WaitResult::Acquired);
  EXPECT_TRUE(semaphore.Signal());
  EXPECT_THAT(trace.Text(), testing::ContainsRegex(R"("wthreads" at line 304.*"wthreads" at line 327)"));
}

TEST(Semaphore, KeepsItsFirstCountAndWakesAWaiter) {
  TQSemaphore semaphore;
  ASSERT_TRUE(semaphore.Create(0).IsSuccess());
  // Succeeds but changes nothing: the count stays 0, not 5, so the wait below times out.
  ASSERT_TRUE(semaphore.Create(5).IsSuccess());
  EXPECT_EQ(semaphore.Wait(0), WaitResult::TimedOut);

  const std::jthread signaller([&] { semaphore.Signal(); });
  EXPECT_EQ(semaphore.Wait(), WaitResult::Acquired);
  EXPECT_EQ(semaphore.Wait(0), WaitResult::TimedOut);
}

}  // namespace
