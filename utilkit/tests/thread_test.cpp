/*
 * Runs routines on TQThread objects and watches their state, their end and the values kept per
 * thread. The fixture passes itself as the parameter: Routine calls the stored body and then
 * signals done_, for which RunToTheEnd waits. It stores one body at a time, so a new Create must
 * not overlap a routine that still runs. The value map exists only between TQInitThreads and
 * TQTermThreads, which the fixture's destructor calls.
 */
#include "utilkit/thread.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <algorithm>
#include <functional>
#include <thread>

#include "utilkit/semaphore.h"
#include "utilkit/thread_values.h"

namespace {

class Thread : public testing::Test {
 protected:
  Thread() { done_.Create(0); }
  ~Thread() override { TQTermThreads(); }

  TQSuccess Create(TQThread& thread, std::function<void()> body) {
    body_ = std::move(body);
    return thread.Create(&Routine, reinterpret_cast<intptr_t>(this));
  }

  void RunToTheEnd(TQThread& thread) {
    ASSERT_TRUE(thread.Run().IsSuccess());
    // Waits on the fixture and not on the thread object, which the routine may have deleted by
    // now.
    done_.Wait();
  }

  static uint32_t Routine(intptr_t parameter) {
    auto* test = reinterpret_cast<Thread*>(parameter);
    test->body_();
    test->done_.Signal();
    return 0;
  }

  std::function<void()> body_;
  TQSemaphore done_;
};

TEST_F(Thread, RunsItsRoutineOnceOnAnotherThreadAfterRun) {
  TQInitThreads();
  TQThread thread;
  ASSERT_TRUE(Create(thread, [&] {
                EXPECT_FALSE(TQIsMainThread());
                EXPECT_EQ(thread.GetThreadState(), ThreadState::Running);
                thread.SetThreadState(ThreadState::Finished);
              }).IsSuccess());
  EXPECT_EQ(thread.GetThreadState(), ThreadState::Created);
  EXPECT_FALSE(thread.IsFinished());

  RunToTheEnd(thread);
  EXPECT_TRUE(thread.Run().IsSuccess());
  EXPECT_TRUE(thread.IsFinished());
  EXPECT_TRUE(TQIsMainThread());
}

TEST_F(Thread, CannotRunOrBeKilledWithoutAThread) {
  TQThread thread;
  EXPECT_FALSE(thread.Create(nullptr, 0).IsSuccess());
  thread.SetThreadState(ThreadState::Exited);
  EXPECT_FALSE(thread.Run().IsSuccess());
  EXPECT_EQ(thread.GetThreadState(), ThreadState::Exited);
  // Kill fails for want of a thread, yet it still resets the state.
  EXPECT_FALSE(thread.Kill().IsSuccess());
  EXPECT_EQ(thread.GetThreadState(), ThreadState::None);
}

TEST_F(Thread, NeverStartsARoutineThatWasKilledOrAbandonedFirst) {
  TQThread thread;
  Create(thread, [] { ADD_FAILURE(); });
  EXPECT_TRUE(thread.Kill().IsSuccess());
  EXPECT_FALSE(thread.Run().IsSuccess());
  EXPECT_EQ(thread.GetThreadState(), ThreadState::Killed);

  // The same object can be created anew after a kill. This time it is destroyed without Run, and
  // the body must not start then either.
  Create(thread, [] { ADD_FAILURE(); });
  EXPECT_EQ(thread.GetThreadState(), ThreadState::Created);
}

TEST_F(Thread, AsksARunningRoutineToEndAndWaitsForItWhenDestroyed) {
  {
    TQThread thread;
    Create(thread, [&] {
      while (!thread.IsFinished()) std::this_thread::yield();
    });
    thread.Run();
  }
  // A zero timeout is enough: the destructor makes IsFinished true and returns only after the
  // routine has signalled.
  EXPECT_EQ(done_.Wait(0), WaitResult::Acquired);
}

TEST_F(Thread, MayBeDeletedByItsOwnRoutineAndTakesItsValuesWithIt) {
  TQInitThreads();
  auto* thread = new TQThread;
  // The closure lives in the fixture and not in the thread, so it can go on after the delete. The
  // value 2 is gone by then and the map answers 0.
  Create(*thread, [thread] {
    TQGetDefaultValueMap()->SetValue(2);
    delete thread;
    EXPECT_EQ(TQGetDefaultValueMap()->GetValue(), 0);
  });
  RunToTheEnd(*thread);
}

TEST_F(Thread, RunsAtALowerPriorityWhenAsked) {
  constexpr int kLowest = 19;
  const int normal = getpriority(PRIO_PROCESS, 0);
  TQThread thread(ThreadPriority::Low);
  // A higher nice value means a lower priority: from 0 the thread must get at least 1, but from
  // 19, the limit, it can only stay there.
  Create(thread, [&] { EXPECT_GE(getpriority(PRIO_PROCESS, 0), std::min(normal + 1, kLowest)); });
  RunToTheEnd(thread);
}

TEST_F(Thread, LeavesTheValuesOfTheThreadThatDestroysIt) {
  TQInitThreads();
  TQThreadValueMap& map = *TQGetDefaultValueMap();
  map.SetValue(1);
  {
    TQThread thread;
    Create(thread, [&] {
      // The map is shared but holds a value per thread: the 1 set outside is not seen inside, and
      // the 2 set inside does not replace it.
      EXPECT_EQ(map.GetValue(), 0);
      map.SetValue(2);
    });
    RunToTheEnd(thread);
  }
  EXPECT_EQ(map.GetValue(), 1);
  TQGetThreadList()->RemoveCurrentThread();
  EXPECT_EQ(map.GetValue(), 0);
}

TEST_F(Thread, ProcessValuesLastFromInitToTerm) {
  EXPECT_EQ(TQGetDefaultValueMap(), nullptr);
  TQInitThreads();
  TQGetDefaultValueMap()->SetValue(7);
  // A second init keeps the existing map and its 7.
  TQInitThreads();
  EXPECT_EQ(TQGetDefaultValueMap()->GetValue(), 7);

  TQTermThreads();
  EXPECT_EQ(TQGetDefaultValueMap(), nullptr);
  EXPECT_EQ(TQGetThreadList(), nullptr);
  EXPECT_TRUE(TQIsMainThread());
}

TEST_F(Thread, TheBaseImplementationRunsOnTheSpot) {
  TQThreadImpl implementation(nullptr);
  EXPECT_FALSE(implementation.Run().IsSuccess());
  // The caller's id is taken now, so the body can tell that Run calls it directly and not on
  // another thread.
  body_ = [caller = TQGetCurrentThreadId()] { EXPECT_EQ(TQGetCurrentThreadId(), caller); };
  implementation.Create(&Routine, reinterpret_cast<intptr_t>(this));
  implementation.Run();
  EXPECT_EQ(done_.Wait(0), WaitResult::Acquired);
}

}  // namespace
