#include "threads/system_thread.h"

#include <condition_variable>
#include <mutex>
#include <optional>
#include <system_error>

#include "utilkit/thread_values.h"

namespace tq {

class SystemThread::Control {
 public:
  explicit Control(ThreadPriority priority) : priority_(priority) {}

  // The thread's whole life.
  void Serve(TQThreadRoutine routine, intptr_t parameter) {
    std::unique_lock lock(guard_);
    thread_id_ = TQGetCurrentThreadId();
    decided_.wait(lock, [this] { return may_start_.has_value(); });
    if (!*may_start_) return;

    system_id_ = os::GetSystemThreadId();
    os::SetThreadPriority(*system_id_, priority_);
    lock.unlock();
    routine(parameter);
    lock.lock();
    system_id_.reset();
  }

  // Starts the routine or gives it up. Only the first decision counts.
  void Decide(bool may_start) {
    const std::lock_guard lock(guard_);
    if (!may_start_) may_start_ = may_start;
    decided_.notify_one();
  }

  void SetPriority(ThreadPriority priority) {
    const std::lock_guard lock(guard_);
    priority_ = priority;
    if (system_id_) os::SetThreadPriority(*system_id_, priority);
  }

  // For the thread itself, or for the one that has joined it.
  uint32_t GetThreadId() const { return thread_id_; }

 private:
  std::mutex guard_;
  std::condition_variable decided_;
  std::optional<bool> may_start_;
  ThreadPriority priority_;
  std::optional<int32_t> system_id_;  // while the routine runs
  uint32_t thread_id_ = 0;
};

SystemThread::SystemThread(TQThread* owner)
    : TQThreadImpl(owner), control_(std::make_shared<Control>(owner->GetThreadPriority())) {}

SystemThread::~SystemThread() {
  if (!thread_.joinable()) return;
  Kill();
  if (thread_.get_id() == std::this_thread::get_id()) {
    thread_.detach();
  } else {
    thread_.join();
  }
  if (TQThreadList* list = TQGetThreadList()) list->RemoveThread(control_->GetThreadId());
}

TQSuccess SystemThread::Create(TQThreadRoutine routine, intptr_t parameter) {
  if (!routine || thread_.joinable()) return TQSuccess::Failure();
  try {
    thread_ = std::thread(&Control::Serve, control_, routine, parameter);
  } catch (const std::system_error&) {
    return TQSuccess::Failure();
  }
  GetOwner()->SetThreadState(ThreadState::Suspended);
  return TQSuccess::Ok();
}

TQSuccess SystemThread::Run() {
  if (killed_) return TQSuccess::Failure();
  if (started_) return TQSuccess::Ok();
  // The start comes last: from then on the routine may set a state of its own, or delete this object.
  started_ = true;
  GetOwner()->SetThreadState(ThreadState::Running);
  std::shared_ptr(control_)->Decide(true);
  return TQSuccess::Ok();
}

TQSuccess SystemThread::Kill() {
  killed_ = true;
  control_->Decide(false);
  GetOwner()->SetThreadState(ThreadState::Killed);
  return TQSuccess::Ok();
}

void SystemThread::SetPriority(ThreadPriority priority) { control_->SetPriority(priority); }

}  // namespace tq
