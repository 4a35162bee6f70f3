#include "os/large_memory.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <new>
#include <thread>
#include <vector>

namespace tq::os {
namespace {

constexpr size_t kBlock = size_t{8} << 20;

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kKeepsBlocks = false;  // the sanitizer's own allocator has them
#elif defined(__has_feature)
constexpr bool kKeepsBlocks = !__has_feature(address_sanitizer);
#else
constexpr bool kKeepsBlocks = true;
#endif

size_t GetResidentBytes() {
  size_t all_pages = 0;
  size_t resident_pages = 0;
  std::ifstream("/proc/self/statm") >> all_pages >> resident_pages;
  return resident_pages * static_cast<size_t>(getpagesize());
}

TEST(LargeMemory, KeepsAVectorsBytesOnEitherSideOfEveryLimit) {
  LargeVector<char> bytes;
  for (const size_t size : {kSmallestLargeBlock - 1, kSmallestLargeBlock, size_t{2} << 20, (size_t{2} << 20) + 1}) {
    bytes.resize(size, 'x');
    bytes.shrink_to_fit();
    EXPECT_EQ(static_cast<size_t>(std::ranges::count(bytes, 'x')), size);
  }
}

TEST(LargeMemory, ThrowsForMoreThanThereIs) {
  for (const size_t size : {size_t{PTRDIFF_MAX}, SIZE_MAX}) EXPECT_THROW(AllocateLargeBlock(size), std::bad_alloc);
}

TEST(LargeMemory, GivesAFreedBlockAgainForTheNextOfItsSizeOnly) {
  if (!kKeepsBlocks) GTEST_SKIP() << "the address sanitizer's allocator has the blocks";
  void* block = AllocateLargeBlock(kBlock);
  FreeLargeBlock(block, kBlock);
  void* larger = AllocateLargeBlock(2 * kBlock);
  EXPECT_NE(larger, block);
  void* again = AllocateLargeBlock(kBlock);
  EXPECT_EQ(again, block);
  FreeLargeBlock(again, kBlock);
  FreeLargeBlock(larger, 2 * kBlock);
}

TEST(LargeMemory, AVectorInABlockThatWasUsedBeforeStartsAtZero) {
  { LargeVector<char> used(kBlock, 'x'); }
  LargeVector<char> fresh(kBlock);
  EXPECT_EQ(std::ranges::count(fresh, 0), std::ssize(fresh));
  fresh.assign(kBlock, 'y');
  fresh.clear();
  fresh.resize(kBlock);
  EXPECT_EQ(std::ranges::count(fresh, 0), std::ssize(fresh));
}

TEST(LargeMemory, ReleasingTheKeptBlocksGivesTheirMemoryBack) {
  if (!kKeepsBlocks) GTEST_SKIP() << "the address sanitizer's allocator has the blocks";
  constexpr size_t kSize = size_t{64} << 20;
  ReleaseKeptBlocks();
  const size_t before = GetResidentBytes();
  void* block = AllocateLargeBlock(kSize);
  std::memset(block, 'x', kSize);
  FreeLargeBlock(block, kSize);
  EXPECT_GE(GetResidentBytes(), before + kSize / 2);
  ReleaseKeptBlocks();
  EXPECT_LT(GetResidentBytes(), before + kSize / 2);
}

TEST(LargeMemory, NoTwoThreadsAreGivenTheSameBlock) {
  constexpr int kThreads = 4;
  constexpr int kRounds = 200;
  std::vector<std::thread> threads;
  std::atomic<int> mixed{0};
  for (int thread = 0; thread < kThreads; ++thread) {
    threads.emplace_back([&, mark = static_cast<char>('a' + thread)] {
      for (int round = 0; round < kRounds; ++round) {
        const size_t size = (1 + round % 3) * kSmallestLargeBlock;
        auto* block = static_cast<char*>(AllocateLargeBlock(size));
        std::memset(block, mark, 4096);
        block[size - 1] = mark;
        std::this_thread::yield();
        mixed += std::count(block, block + 4096, mark) != 4096 || block[size - 1] != mark;
        FreeLargeBlock(block, size);
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  EXPECT_EQ(mixed, 0);
}

}  // namespace
}  // namespace tq::os
