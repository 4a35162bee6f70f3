#include "os/large_memory.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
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

#ifdef TQ_ADDRESS_SANITIZER

// The sanitizer watches only the blocks of the ordinary allocator.
void* AllocateLargeBlock(size_t size) {
  // It would end the process over a block that the system refuses.
  const auto all_memory = static_cast<size_t>(sysconf(_SC_PHYS_PAGES) * getpagesize());
  if (size > all_memory) throw std::bad_alloc();
  return std::allocator<char>().allocate(size);
}

void FreeLargeBlock(void* block, size_t size) { std::allocator<char>().deallocate(static_cast<char*>(block), size); }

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

}  // namespace

void* AllocateLargeBlock(size_t size) {
  if (size > PTRDIFF_MAX) throw std::bad_alloc();
  size = GetMappedSize(size);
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

void FreeLargeBlock(void* block, size_t size) { munmap(block, GetMappedSize(size)); }

#endif

}  // namespace tq::os
