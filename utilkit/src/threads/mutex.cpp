#include "utilkit/mutex.h"

TQSuccess TQMutex::Lock() {
  const std::thread::id caller = std::this_thread::get_id();
  std::unique_lock lock(guard_);
  released_.wait(lock, [&] { return depth_ == 0 || holder_ == caller; });
  holder_ = caller;
  ++depth_;
  return TQSuccess::Ok();
}

TQSuccess TQMutex::Unlock() {
  const std::lock_guard lock(guard_);
  if (depth_ == 0 || holder_ != std::this_thread::get_id()) return TQSuccess::Failure();
  if (--depth_ == 0) released_.notify_one();
  return TQSuccess::Ok();
}
