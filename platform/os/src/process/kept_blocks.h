#pragma once

#include <sys/mman.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstddef>
#include <mutex>

#include "os/check.h"

namespace tq::os {

// Freed blocks of mapped memory, each kept with its mapped size for the next block of exactly that size. A block goes
// back to the system at the first call that finds it kept for the keeping time, or when keeping another would pass the
// most bytes or the most blocks, the oldest first; always outside the lock. Every function may be called from any
// thread.
class KeptBlocks {
 public:
  using Clock = std::chrono::steady_clock;

  static constexpr size_t kMostBlocks = 64;

  KeptBlocks(size_t most_bytes, Clock::duration keeping_time) : most_bytes_(most_bytes), keeping_time_(keeping_time) {}
  KeptBlocks(const KeptBlocks&) = delete;
  KeptBlocks& operator=(const KeptBlocks&) = delete;

  // The one kept last of the size, which is the likeliest to be in the caches still; null where none is.
  void* Take(size_t size, Clock::time_point now) {
    Released released;
    const std::lock_guard lock(mutex_);
    released.Take(*this, CountExpired(now));
    for (size_t i = count_; i-- > 0;) {
      if (blocks_[i].size == size) return Remove(i).address;
    }
    return nullptr;
  }

  void Keep(void* address, size_t size, Clock::time_point now) {
    Released released;
    const std::lock_guard lock(mutex_);
    released.Take(*this, CountExpired(now));
    if (size > most_bytes_) {
      released.Add({address, size, now});
      return;
    }
    size_t oldest = 0;
    for (size_t bytes = bytes_; bytes + size > most_bytes_ || count_ - oldest == kMostBlocks; ++oldest) {
      bytes -= blocks_[oldest].size;
    }
    released.Take(*this, oldest);
    blocks_[count_++] = {address, size, now};
    bytes_ += size;
  }

  void ReleaseAll() {
    Released released;
    const std::lock_guard lock(mutex_);
    released.Take(*this, count_);
  }

 private:
  struct Block {
    void* address;
    size_t size;
    Clock::time_point freed;
  };

  // Blocks taken out of the list, which go back to the system when this ends, after the lock has been let go.
  class Released {
   public:
    Released() = default;
    Released(const Released&) = delete;
    Released& operator=(const Released&) = delete;
    ~Released() {
      for (size_t i = 0; i < count_; ++i) munmap(blocks_[i].address, blocks_[i].size);
    }

    void Add(Block block) { blocks_[count_++] = block; }
    // The oldest so many of those kept.
    void Take(KeptBlocks& kept, size_t count) {
      for (size_t i = 0; i < count; ++i) Add(kept.Remove(0));
    }

   private:
    std::array<Block, kMostBlocks + 1> blocks_{};
    size_t count_ = 0;
  };

  // How many of the oldest have been kept for the keeping time.
  size_t CountExpired(Clock::time_point now) const {
    size_t count = 0;
    while (count < count_ && now - blocks_[count].freed >= keeping_time_) ++count;
    return count;
  }

  Block Remove(size_t i) {
    TQ_CHECK(i < count_);
    const Block block = blocks_[i];
    std::copy(blocks_.begin() + static_cast<ptrdiff_t>(i) + 1, blocks_.begin() + static_cast<ptrdiff_t>(count_),
              blocks_.begin() + static_cast<ptrdiff_t>(i));
    --count_;
    bytes_ -= block.size;
    return block;
  }

  const size_t most_bytes_;
  const Clock::duration keeping_time_;
  std::mutex mutex_;
  std::array<Block, kMostBlocks> blocks_{};  // the oldest first
  size_t count_ = 0;
  size_t bytes_ = 0;
};

}  // namespace tq::os
