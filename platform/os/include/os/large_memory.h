#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "os/export.h"

// Memory for arrays that may run to megabytes. Touching fresh memory one small page at a time can take longer than
// the work that is then done in it, so a large block comes in huge pages where the system has them. It goes straight
// back to the system when it is freed.
namespace tq::os {

// The size of a huge page, less what a block may waste of it.
inline constexpr size_t kSmallestLargeBlock = 1792 * 1024;

// Throws std::bad_alloc.
TQ_EXPORT void* AllocateLargeBlock(size_t size);
// With the size that was asked for.
TQ_EXPORT void FreeLargeBlock(void* block, size_t size);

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
