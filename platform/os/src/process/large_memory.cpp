#include "os/large_memory.h"

#include <pthread.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <new>

#include "process/kept_blocks.h"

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

bool KeepsFreedBlocks() { return false; }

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

// Never destroyed, since blocks may be freed while the process ends. A forked child starts afresh, since another thread
// may have held the lock when it was forked; the blocks kept in its parent stay mapped in it.
class Keeper {
 public:
  static Keeper& Get() {
    alignas(Keeper) static std::byte storage[sizeof(Keeper)];
    static Keeper* const keeper = [] {
      pthread_atfork(nullptr, nullptr, [] { new (storage) Keeper; });
      return new (storage) Keeper;
    }();
    return *keeper;
  }

  void* Take(size_t size) { return blocks_.Take(size, KeptBlocks::Clock::now()); }
  void Keep(void* block, size_t size) { blocks_.Keep(block, size, KeptBlocks::Clock::now()); }
  void ReleaseAll() { blocks_.ReleaseAll(); }

 private:
  KeptBlocks blocks_{std::min(kMostKeptBytes, GetPhysicalBytes() / 8), std::chrono::seconds(kSecondsKept)};
};

}  // namespace

void* AllocateLargeBlock(size_t size) {
  if (size > PTRDIFF_MAX) throw std::bad_alloc();
  size = GetMappedSize(size);
  if (void* kept = Keeper::Get().Take(size)) return kept;
  try {
    return MapBlock(size);
  } catch (const std::bad_alloc&) {
    // What is kept may be what the system lacks.
    Keeper::Get().ReleaseAll();
    return MapBlock(size);
  }
}

void FreeLargeBlock(void* block, size_t size) { Keeper::Get().Keep(block, GetMappedSize(size)); }

void ReleaseKeptBlocks() { Keeper::Get().ReleaseAll(); }

bool KeepsFreedBlocks() { return true; }

#endif

}  // namespace tq::os
