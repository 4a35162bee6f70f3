/*
 * Builds a counting semaphore from a mutex, an optional count and a condition variable: Signal
 * adds one and wakes a waiter, Wait takes one, and both fail until Create has set the count.
 */
#include "utilkit/semaphore.h"

#include <chrono>

TQSuccess TQSemaphore::Create(int32_t initial_count) {
  const std::lock_guard lock(guard_);
  // A second Create succeeds and keeps the count, whatever it is given.
  if (count_) return TQSuccess::Ok();
  if (initial_count < 0 || initial_count > kMaxCount) return TQSuccess::Failure();
  count_ = initial_count;
  return TQSuccess::Ok();
}

bool TQSemaphore::Signal() {
  const std::lock_guard lock(guard_);
  if (!count_ || *count_ == kMaxCount) return false;
  ++*count_;
  signalled_.notify_one();
  return true;
}

WaitResult TQSemaphore::Wait(uint32_t milliseconds) {
  std::unique_lock lock(guard_);
  if (!count_) return WaitResult::Failed;

  const auto available = [this] { return *count_ > 0; };
  if (milliseconds == kNoTimeOut) {
    signalled_.wait(lock, available);
  } else if (!signalled_.wait_for(lock, std::chrono::milliseconds(milliseconds), available)) {
    return WaitResult::TimedOut;
  }
  --*count_;
  return WaitResult::Acquired;
}
