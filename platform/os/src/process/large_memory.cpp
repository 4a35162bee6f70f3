#include "os/large_memory.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <mutex>
#include <new>

// Each compiler has its own way to tell.
#if defined(__SANITIZE_ADDRESS__)
#define TQ_ADDRESS_SANITIZER
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TQ_ADDRESS_SANITIZER
#endif
#endif

namespace tq::os {
namespace {

size_t GetPhysicalBytes() { return static_cast<size_t>(sysconf(_SC_PHYS_PAGES) * getpagesize()); }

}  // namespace

#ifdef TQ_ADDRESS_SANITIZER

// The sanitizer watches only the blocks of the ordinary allocator, and finds a use after free only in a block that
// nothing has taken again.
void* AllocateLargeBlock(size_t size) {
  // It would end the process over a block that the system refuses.
  if (size > GetPhysicalBytes()) throw std::bad_alloc();
  return std::allocator<char>().allocate(size);
}

void FreeLargeBlock(void* block, size_t size) { std::allocator<char>().deallocate(static_cast<char*>(block), size); }

void ReleaseKeptBlocks() {}

#else

namespace {

constexpr size_t kHugePage = 2 * 1024 * 1024;
// A block is filled up to whole huge pages when that wastes no more than one part in so many.
constexpr size_t kPartsPerWaste = 7;

size_t RoundUp(size_t size, size_t unit) { return (size + unit - 1) / unit * unit; }

size_t GetMappedSize(size_t size) {
  const size_t whole = RoundUp(size, kHugePage);
  return whole - size <= size / kPartsPerWaste ? whole : RoundUp(size, static_cast<size_t>(getpagesize()));
}

void* MapBlock(size_t size) {
  // Huge pages are aligned, so this maps one more and cuts off the ends.
  void* mapping = mmap(nullptr, size + kHugePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (mapping == MAP_FAILED) throw std::bad_alloc();
  const auto address = reinterpret_cast<uintptr_t>(mapping);
  const size_t head = RoundUp(address, kHugePage) - address;
  char* block = static_cast<char*>(mapping) + head;
  if (head > 0) munmap(mapping, head);
  munmap(block + size, kHugePage - head);
  // Only advice: without huge pages the block is as good as any other.
  madvise(block, size, MADV_HUGEPAGE);
  return block;
}

// The freed blocks that are kept, each with its mapped size. A block is given back to the system outside the lock.
class KeptBlocks {
 public:
  using Clock = std::chrono::steady_clock;

  // Null where none of the size is kept.
  void* Take(size_t size) {
    Released released;
    const std::lock_guard lock(mutex_);
    released.Take(*this, CountExpired(Clock::now()));
    // The one freed last is the likeliest to be in the caches still.
    for (size_t i = count_; i-- > 0;) {
      if (blocks_[i].size == size) return Remove(i).address;
    }
    return nullptr;
  }

  void Keep(void* address, size_t size) {
    Released released;
    const std::lock_guard lock(mutex_);
    const Clock::time_point now = Clock::now();
    released.Take(*this, CountExpired(now));
    if (size > most_bytes_) {
      released.Add({address, size, now});
      return;
    }
    size_t oldest = 0;
    while (bytes_ - Sum(oldest) + size > most_bytes_ || count_ - oldest == blocks_.size()) ++oldest;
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

  static constexpr size_t kMostBlocks = 64;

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

  // How many of the oldest were freed more than kSecondsKept ago.
  size_t CountExpired(Clock::time_point now) const {
    const Clock::time_point limit = now - std::chrono::seconds(kSecondsKept);
    size_t count = 0;
    while (count < count_ && blocks_[count].freed < limit) ++count;
    return count;
  }

  // Of the oldest so many.
  size_t Sum(size_t count) const {
    size_t bytes = 0;
    for (size_t i = 0; i < count; ++i) bytes += blocks_[i].size;
    return bytes;
  }

  Block Remove(size_t i) {
    const Block block = blocks_[i];
    std::copy(blocks_.begin() + static_cast<ptrdiff_t>(i) + 1, blocks_.begin() + static_cast<ptrdiff_t>(count_),
              blocks_.begin() + static_cast<ptrdiff_t>(i));
    --count_;
    bytes_ -= block.size;
    return block;
  }

  std::mutex mutex_;
  const size_t most_bytes_ = std::min(kMostKeptBytes, GetPhysicalBytes() / 8);
  std::array<Block, kMostBlocks> blocks_{};  // the oldest first
  size_t count_ = 0;
  size_t bytes_ = 0;
};

// Never destroyed, since blocks may be freed while the process ends.
KeptBlocks& GetKeptBlocks() {
  static auto* const kept = new KeptBlocks;
  return *kept;
}

}  // namespace

void* AllocateLargeBlock(size_t size) {
  if (size > PTRDIFF_MAX) throw std::bad_alloc();
  size = GetMappedSize(size);
  if (void* kept = GetKeptBlocks().Take(size)) return kept;
  return MapBlock(size);
}

void FreeLargeBlock(void* block, size_t size) { GetKeptBlocks().Keep(block, GetMappedSize(size)); }

void ReleaseKeptBlocks() { GetKeptBlocks().ReleaseAll(); }

#endif

}  // namespace tq::os
