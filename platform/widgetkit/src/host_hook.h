#pragma once

#include <mutex>

namespace tq::widgets {

// A function that the host supplies. Any thread may set or get it; it is called through a copy, outside the lock.
template <class Function>
class HostHook {
 public:
  void Set(Function function) {
    const std::lock_guard lock(mutex_);
    function_.swap(function);
  }

  Function Get() const {
    const std::lock_guard lock(mutex_);
    return function_;
  }

 private:
  mutable std::mutex mutex_;
  Function function_;
};

}  // namespace tq::widgets
