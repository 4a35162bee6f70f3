#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>
#include <utility>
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

// So many elements of a plain type, from LargeAllocator, which are not filled when it is made: for an array that is
// written before it is read, whose pages are then taken by the loop that writes them, and by nothing before it. One
// that has been moved from is empty.
template <class T>
class LargeArray {
  static_assert(std::is_trivially_default_constructible_v<T> && std::is_trivially_destructible_v<T>);

 public:
  LargeArray() = default;
  // Throws std::bad_alloc.
  explicit LargeArray(size_t size) : cells_(size > 0 ? LargeAllocator<T>().allocate(size) : nullptr), size_(size) {}
  LargeArray(LargeArray&& other) noexcept
      : cells_(std::exchange(other.cells_, nullptr)), size_(std::exchange(other.size_, 0)) {}
  LargeArray& operator=(LargeArray other) noexcept {
    std::swap(cells_, other.cells_);
    std::swap(size_, other.size_);
    return *this;
  }
  ~LargeArray() {
    if (cells_) LargeAllocator<T>().deallocate(cells_, size_);
  }

  T* data() { return cells_; }
  const T* data() const { return cells_; }
  size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  T& operator[](size_t i) { return cells_[i]; }
  const T& operator[](size_t i) const { return cells_[i]; }
  T* begin() { return cells_; }
  T* end() { return cells_ + size_; }
  const T* begin() const { return cells_; }
  const T* end() const { return cells_ + size_; }

 private:
  T* cells_ = nullptr;
  size_t size_ = 0;
};

}  // namespace tq::os
