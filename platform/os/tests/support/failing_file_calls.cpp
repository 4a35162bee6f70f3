/*
 * Stands in for the process's file calls, to count them, fail one or stop at one. An empty error
 * code means that the call is not to fail.
 */
#include "support/failing_file_calls.h"

#include <unistd.h>

namespace tq::test {

std::string_view NameOf(os::FileCall call) {
  using enum os::FileCall;
  switch (call) {
    case Open:
      return "open";
    case Read:
      return "read";
    case Write:
      return "write";
    case Resize:
      return "resize";
    case Sync:
      return "sync";
    case SyncFolder:
      return "folder sync";
    case Rename:
      return "rename";
    case Remove:
      return "remove";
  }
  return "?";
}

std::error_code FailingFileCalls::Intercept(os::FileCall call) const {
  {
    const std::lock_guard lock(mutex_);
    // Counting comes before the comparison, so the first call has number 1.
    const uint32_t number = ++counts_[static_cast<size_t>(call)];
    if (failure_ && failure_->call == call && failure_->number == number) {
      has_failed_ = true;
      return failure_->error;
    }
  }
  // Asked after the lock is released, so that no lock is held during the call. A call failed above
  // does not reach the earlier replacement or its counts.
  return previous_ ? previous_->Intercept(call) : std::error_code();
}

uint32_t FailingFileCalls::GetCount(os::FileCall call) const {
  const std::lock_guard lock(mutex_);
  return counts_[static_cast<size_t>(call)];
}

bool FailingFileCalls::HasFailed() const {
  const std::lock_guard lock(mutex_);
  return has_failed_;
}

std::error_code StoppingFileCalls::Intercept(os::FileCall call) const {
  if (call != call_) return {};
  stopped_();
  // A handled signal ends pause, hence the loop.
  for (;;) pause();
}

}  // namespace tq::test
