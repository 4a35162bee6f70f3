#include "utilkit/thread.h"

#include "threads/system_thread.h"

uint32_t TQGetCurrentThreadId() {
  static std::atomic<uint32_t> last_id;
  thread_local const uint32_t id = ++last_id;
  return id;
}

TQSuccess TQThreadImpl::Create(TQThreadRoutine routine, intptr_t parameter) {
  routine_ = routine;
  parameter_ = parameter;
  return TQSuccess::Ok();
}

TQSuccess TQThreadImpl::Run() {
  if (!routine_) return TQSuccess::Failure();
  routine_(parameter_);
  return TQSuccess::Ok();
}

// The routine may look at the state until it returns, so it is waited for while all members are still there.
TQThread::~TQThread() { implementation_.reset(); }

TQSuccess TQThread::Create(TQThreadRoutine routine, intptr_t parameter) {
  implementation_ = std::make_unique<tq::SystemThread>(this);
  const TQSuccess created = implementation_->Create(routine, parameter);
  if (!created) implementation_.reset();
  SetThreadState(created.IsSuccess() ? ThreadState::Created : ThreadState::None);
  return created;
}

TQSuccess TQThread::Run() { return implementation_ ? implementation_->Run() : TQSuccess::Failure(); }

TQSuccess TQThread::Kill() {
  if (implementation_) return implementation_->Kill();
  SetThreadState(ThreadState::None);
  return TQSuccess::Failure();
}

TQThread* TQThread::SetThreadState(ThreadState state) {
  state_ = state;
  return this;
}

void TQThread::SetThreadPriority(ThreadPriority priority) {
  priority_ = priority;
  if (implementation_) implementation_->SetPriority(priority);
}

bool TQThread::IsFinished() const {
  const ThreadState state = state_;
  return state == ThreadState::Finished || state == ThreadState::Exited || state == ThreadState::Killed;
}
