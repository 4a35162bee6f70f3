#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>

#include "corekit/first.h"

// A lock between the threads of one process. Its holder may take it again, and then unlocks it as many times.
class TQ_EXPORT TQMutex : public TQFirst {
 public:
  // Waits for as long as it takes.
  TQSuccess Lock();
  // Fails, and changes nothing, when the calling thread is not the holder.
  TQSuccess Unlock();

 private:
  std::mutex guard_;
  std::condition_variable released_;
  std::thread::id holder_;
  int32_t depth_ = 0;
};
