#pragma once

#include <atomic>
#include <cstdint>
#include <memory>

#include "corekit/first.h"
#include "os/thread.h"

class TQThread;

using ThreadPriority = tq::os::ThreadPriority;

// A thread never sets Finished or Exited by itself: they are for its routine or its host to set.
enum class ThreadState : int32_t { None, Created, Suspended, Running, Finished, Exited, Killed };

// Answers an exit code.
using TQThreadRoutine = uint32_t (*)(intptr_t parameter);

// Never 0, and never given to a second thread of the process.
TQ_EXPORT uint32_t TQGetCurrentThreadId();

// How a TQThread runs its routine. This base has no thread of its own: Run calls the routine on the spot.
class TQ_EXPORT TQThreadImpl : public TQFirst {
 public:
  explicit TQThreadImpl(TQThread* owner) : owner_(owner) {}

  virtual TQSuccess Create(TQThreadRoutine routine, intptr_t parameter);
  virtual TQSuccess Run();
  virtual TQSuccess Kill() { return TQSuccess::Ok(); }
  virtual int32_t ReservedQuery() const { return 0; }
  virtual void ReservedAction() {}
  virtual void SetPriority(ThreadPriority) {}

 protected:
  TQThread* GetOwner() const { return owner_; }

 private:
  TQThread* owner_;
  intptr_t parameter_ = 0;
  TQThreadRoutine routine_ = nullptr;
};

// Runs a routine on a thread of its own. One thread drives the object; any thread may read and set its state.
class TQ_EXPORT TQThread : public TQFirst {
 public:
  explicit TQThread(ThreadPriority priority = ThreadPriority::Normal) : priority_(priority) {}
  // Kills the thread, waits for a running routine to return (unless it is the routine that deletes the object), and
  // removes the thread's entries from the process's value maps.
  ~TQThread() override;

  // Makes the thread, which waits for Run. An earlier thread of this object is first ended as the destructor does.
  virtual TQSuccess Create(TQThreadRoutine routine, intptr_t parameter);
  // Lets the routine start, once. Fails when no thread has been created, or it has been killed.
  virtual TQSuccess Run();
  // A routine that has not been started never will be. One that is running cannot be cut off without leaving its locks
  // held and its data half written, so it is only asked to end: a routine that runs for long should return as soon as
  // IsFinished holds. Kill does not wait for that.
  virtual TQSuccess Kill();

  virtual ThreadState GetThreadState() const { return state_; }
  virtual TQThread* SetThreadState(ThreadState state);
  virtual ThreadPriority GetThreadPriority() const { return priority_; }
  virtual void SetThreadPriority(ThreadPriority priority);
  // Null until Create.
  virtual TQThreadImpl* GetThread() const { return implementation_.get(); }
  virtual bool IsFinished() const;

 private:
  std::unique_ptr<TQThreadImpl> implementation_;
  ThreadPriority priority_;
  std::atomic<ThreadState> state_ = ThreadState::None;
};
