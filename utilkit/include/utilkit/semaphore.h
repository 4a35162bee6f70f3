#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>

#include "corekit/first.h"

enum class WaitResult : int32_t { Acquired = 1, TimedOut = 2, Failed = 3 };

// A counting semaphore between the threads of one process. Signal and Wait fail until Create has succeeded.
class TQ_EXPORT TQSemaphore : public TQFirst {
 public:
  static constexpr int32_t kMaxCount = 10000;
  static constexpr uint32_t kNoTimeOut = UINT32_MAX;

  // Fails for a count outside 0 to kMaxCount. Once it has succeeded, further calls succeed and change nothing.
  TQSuccess Create(int32_t initial_count);

  // Gives back one count. False when the semaphore already holds kMaxCount.
  bool Signal();
  // Takes one count. With 0 milliseconds it only tries.
  WaitResult Wait(uint32_t milliseconds = kNoTimeOut);

 private:
  std::mutex guard_;
  std::condition_variable signalled_;
  std::optional<int32_t> count_;
};
