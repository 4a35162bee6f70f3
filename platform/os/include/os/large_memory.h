#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "os/export.h"

// Memory for arrays that may run to megabytes. Fresh memory can take longer to come by than the work that is then done
// in it: the system clears every page before its first use, one small page at a time unless it has huge pages, and a
// virtual machine may have handed its free pages back to its host, which can take ten times as long again to supply
// them. So a large block comes in huge pages where the system has them, and a freed one is kept for a few seconds, for
// the next block of the same size. The contents of a block are undefined. Every function may be called from any thread;
// none starts one.
namespace tq::os {

// The size of a huge page, less what a block may waste of it.
inline constexpr size_t kSmallestLargeBlock = 1792 * 1024;
// Freed blocks are kept up to this many bytes, or an eighth of the machine's memory where that is less. The oldest go
// back to the system first.
inline constexpr size_t kMostKeptBytes = size_t{1} << 30;
// A freed block that has not been taken again after so long goes back to the system at the next allocation or freeing
// of a large block. A host that goes idle after a large job can give them back at once with ReleaseKeptBlocks.
inline constexpr int kSecondsKept = 5;

// Throws std::bad_alloc.
TQ_EXPORT void* AllocateLargeBlock(size_t size);
// With the size that was asked for.
TQ_EXPORT void FreeLargeBlock(void* block, size_t size);
// Gives every freed block that is kept back to the system now. A block that the system refuses is asked for again after
// this.
TQ_EXPORT void ReleaseKeptBlocks();
// False under the address sanitizer, whose own allocator then has the blocks, and keeps none.
TQ_EXPORT bool KeepsFreedBlocks();

// Leaves smaller blocks to the standard allocator.
template <class T>
struct LargeAllocator {
  using value_type = T;

  // NOLINTNEXTLINE(bugprone-sizeof-expression): the elements may well be pointers
  static constexpr size_t kElementSize = sizeof(T);

  LargeAllocator() = default;
  template <class Other>
  LargeAllocator(const LargeAllocator<Other>&) {}

  T* allocate(size_t count) {
    return IsLarge(count) ? static_cast<T*>(AllocateLargeBlock(count * kElementSize))
                          : std::allocator<T>().allocate(count);
  }
  void deallocate(T* block, size_t count) {
    IsLarge(count) ? FreeLargeBlock(block, count * kElementSize) : std::allocator<T>().deallocate(block, count);
  }
  static bool IsLarge(size_t count) { return count >= kSmallestLargeBlock / kElementSize; }

  friend bool operator==(LargeAllocator, LargeAllocator) { return true; }
};

template <class T>
using LargeVector = std::vector<T, LargeAllocator<T>>;

}  // namespace tq::os
