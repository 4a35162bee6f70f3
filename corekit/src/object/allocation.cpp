/*
 * Passes memory requests on to the C heap, through one pair of functions that counts its calls and
 * a second set that does not. The two counters are shared by all threads.
 */
#include "corekit/allocation.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>

namespace {

std::atomic<uint32_t> allocations;
std::atomic<uint32_t> releases;

// A locked increment would cost about as much as the allocation, for a figure that nothing depends on.
void Count(std::atomic<uint32_t>& counter) {
  // Load and store are separate steps: two threads that both read 7 both store 8, and one call
  // goes uncounted.
  counter.store(counter.load(std::memory_order_relaxed) + 1, std::memory_order_relaxed);
}

}  // namespace

void* TQAlloc(size_t size) {
  // Counted before the request, so one that fails is included.
  Count(allocations);
  return std::malloc(size);
}

void TQFree(void* block) {
  if (!block) return;
  Count(releases);
  std::free(block);
}

int32_t TQGetAllocCount() { return static_cast<int32_t>(allocations); }
int32_t TQGetFreeCount() { return static_cast<int32_t>(releases); }

void* TQMalloc(size_t size) { return std::malloc(size); }
void* TQCalloc(size_t count, size_t size) { return std::calloc(count, size); }
void* TQRealloc(void* block, size_t size) { return std::realloc(block, size); }
void TQFreeBlock(void* block) { std::free(block); }

void TQOutOfMemory() {
  std::fputs("TQ Kernel: out of memory\n", stderr);
  std::abort();
}
