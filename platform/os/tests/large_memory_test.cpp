/*
 * Checks the large-block allocator from two sides: process-wide, through its containers and its
 * allocate and free calls, and on a single KeptBlocks that a fixture builds with a small byte
 * limit. The process-wide tests share one store of freed blocks, so those that measure resident
 * memory empty it first. Tests that rely on freed blocks being kept skip themselves when
 * KeepsFreedBlocks says they are not. The fixture maps its own blocks and passes every time in as
 * a number, so that expiry is tested without waiting.
 */
#include "os/large_memory.h"

#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <new>
#include <thread>
#include <vector>

#include "process/kept_blocks.h"

namespace tq::os {
namespace {

using namespace std::chrono_literals;

constexpr size_t kBlock = size_t{8} << 20;

// The second number in statm counts resident pages, hence the multiplication by the page size. It
// stays 0 if the file cannot be read.
size_t GetResidentBytes() {
  size_t all_pages = 0;
  size_t resident_pages = 0;
  std::ifstream("/proc/self/statm") >> all_pages >> resident_pages;
  return resident_pages * static_cast<size_t>(getpagesize());
}

TEST(LargeMemory, KeepsAVectorsBytesOnEitherSideOfEveryLimit) {
  LargeVector<char> bytes;
  // The sizes come in pairs, on and beside a limit: the smallest large block and one byte less,
  // then 2 MiB and one byte more. The vector grows from each to the next, so bytes lost while
  // moving to a new block would lower the count.
  for (const size_t size : {kSmallestLargeBlock - 1, kSmallestLargeBlock, size_t{2} << 20, (size_t{2} << 20) + 1}) {
    bytes.resize(size, 'x');
    bytes.shrink_to_fit();
    EXPECT_EQ(static_cast<size_t>(std::ranges::count(bytes, 'x')), size);
  }
}

// Made of kBlock cells of eight bytes, it is written in two of them; moved, it leaves nothing to free behind.
TEST(LargeMemory, AnArrayTakesMemoryOnlyForThePagesThatAreWritten) {
  if (!KeepsFreedBlocks()) GTEST_SKIP() << "the address sanitizer's allocator has the blocks";
  // A kept block that is still resident would be counted in `before`, and reusing it would hide
  // what the array takes.
  ReleaseKeptBlocks();
  const size_t before = GetResidentBytes();
  LargeArray<uint64_t> cells(kBlock);
  cells[0] = 1;
  cells[kBlock - 1] = 2;
  // The cells span 8 Mi times 8 bytes, 64 MiB in all, yet the growth must stay below 8 MiB.
  EXPECT_LT(GetResidentBytes() - before, kBlock);
  LargeArray<uint64_t> moved = std::move(cells);
  EXPECT_TRUE(cells.empty());  // NOLINT(bugprone-use-after-move): what a move leaves is part of the contract
  EXPECT_EQ(moved.size(), kBlock);
  EXPECT_EQ(moved[kBlock - 1], 2U);
}

TEST(LargeMemory, ThrowsForMoreThanThereIs) {
  // SIZE_MAX would wrap round to almost nothing if it were rounded up to whole pages, so a size
  // has to be refused before such arithmetic.
  for (const size_t size : {size_t{PTRDIFF_MAX}, SIZE_MAX}) EXPECT_THROW(AllocateLargeBlock(size), std::bad_alloc);
}

TEST(LargeMemory, GivesAFreedBlockAgainForTheNextOfItsSizeOnly) {
  if (!KeepsFreedBlocks()) GTEST_SKIP() << "the address sanitizer's allocator has the blocks";
  void* block = AllocateLargeBlock(kBlock);
  FreeLargeBlock(block, kBlock);
  // While the freed block waits, requests for twice and half its size must pass it by. It is then
  // still there for a request of exactly its size.
  void* larger = AllocateLargeBlock(2 * kBlock);
  void* smaller = AllocateLargeBlock(kBlock / 2);
  EXPECT_NE(larger, block);
  EXPECT_NE(smaller, block);
  void* again = AllocateLargeBlock(kBlock);
  EXPECT_EQ(again, block);
  FreeLargeBlock(again, kBlock);
  FreeLargeBlock(smaller, kBlock / 2);
  FreeLargeBlock(larger, 2 * kBlock);
}

TEST(LargeMemory, ReleasingTheKeptBlocksGivesTheirMemoryBack) {
  if (!KeepsFreedBlocks()) GTEST_SKIP() << "the address sanitizer's allocator has the blocks";
  constexpr size_t kSize = size_t{64} << 20;
  ReleaseKeptBlocks();
  const size_t before = GetResidentBytes();
  void* block = AllocateLargeBlock(kSize);
  // Pages become resident only when written, so without this the block would not show in the
  // measurement.
  std::memset(block, 'x', kSize);
  FreeLargeBlock(block, kSize);
  // Half the block, 32 MiB, is the dividing line, which leaves room for whatever else the process
  // takes or frees meanwhile. Above it the freed block is still kept, below it the memory has gone
  // back.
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
        // The sizes run through one, two and three times the smallest, the same in each thread, so
        // that the threads compete for the same kept blocks.
        const size_t size = (1 + round % 3) * kSmallestLargeBlock;
        auto* block = static_cast<char*>(AllocateLargeBlock(size));
        // Marking the start and the last byte is enough to notice a second owner, and the yield
        // gives that owner time to write its own mark.
        std::memset(block, mark, 4096);
        block[size - 1] = mark;
        std::this_thread::yield();
        // The comparison adds 1 for a round in which another thread's mark turned up, otherwise 0.
        mixed += std::count(block, block + 4096, mark) != 4096 || block[size - 1] != mark;
        FreeLargeBlock(block, size);
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  EXPECT_EQ(mixed, 0);
}

// Blocks of a few pages, kept with limits and times that the test gives.
class KeptBlocksTest : public testing::Test {
 protected:
  static constexpr size_t kPage = 4096;
  static constexpr size_t kMostBytes = 10 * kPage;

  ~KeptBlocksTest() override { kept_.ReleaseAll(); }

  static void* Map(size_t pages) {
    void* block = mmap(nullptr, pages * kPage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    EXPECT_NE(block, MAP_FAILED);
    return block;
  }

  // Keeps a new block of so many pages, freed at the time.
  void* Keep(size_t pages, KeptBlocks::Clock::duration at = {}) {
    void* block = Map(pages);
    kept_.Keep(block, pages * kPage, start_ + at);
    return block;
  }
  void* Take(size_t pages, KeptBlocks::Clock::duration at = {}) { return kept_.Take(pages * kPage, start_ + at); }

  // Read once for each test, so that the offsets given to Keep and Take share one origin: kept at
  // 2s and asked for at 5s is exactly three seconds.
  const KeptBlocks::Clock::time_point start_ = KeptBlocks::Clock::now();
  KeptBlocks kept_{kMostBytes, 5s};
};

TEST_F(KeptBlocksTest, GivesBackTheOldestBeyondItsLimits) {
  // Within the bytes, the newest block of a size comes first.
  void* first = Keep(4);
  void* second = Keep(4);
  EXPECT_EQ(Take(4), second);
  EXPECT_EQ(Take(4), first);
  EXPECT_EQ(Take(4), nullptr);

  // A third block of four pages would pass ten pages, so the oldest goes.
  Keep(4);
  void* newer = Keep(4);
  void* newest = Keep(4);
  EXPECT_EQ(Take(4), newest);
  EXPECT_EQ(Take(4), newer);
  EXPECT_EQ(Take(4), nullptr);

  // A block of more than all the bytes is not kept, nor does it push out another.
  void* small = Keep(2);
  Keep(11);
  EXPECT_EQ(Take(11), nullptr);
  EXPECT_EQ(Take(2), small);
}

TEST_F(KeptBlocksTest, KeepsNoMoreBlocksThanItHasRoomFor) {
  // The byte limit is twice what kMostBlocks single pages need, so only the number of blocks can
  // push one out.
  KeptBlocks many{KeptBlocks::kMostBlocks * 2 * kPage, 5s};
  std::vector<void*> blocks;
  // The loop runs once more than there is room for, and the last block displaces blocks[0].
  for (size_t i = 0; i <= KeptBlocks::kMostBlocks; ++i) {
    blocks.push_back(Map(1));
    many.Keep(blocks.back(), kPage, start_);
  }
  // Blocks come back newest first, from index kMostBlocks down to 1; after them nothing is left.
  for (size_t i = KeptBlocks::kMostBlocks; i > 0; --i) EXPECT_EQ(many.Take(kPage, start_), blocks[i]);
  EXPECT_EQ(many.Take(kPage, start_), nullptr);
}

TEST_F(KeptBlocksTest, GivesBackWhatWasKeptForTheKeepingTime) {
  Keep(1);
  void* later = Keep(1, 2s);
  // At 5s the first block has been kept for the full five seconds and the second for only three. A
  // request for another size is enough to clear out the expired one.
  EXPECT_EQ(Take(2, 5s), nullptr);  // which gives back the first
  EXPECT_EQ(Take(1, 5s), later);
  Keep(1, 5s);
  // Kept from 5s to 10s, exactly the keeping time, already counts as too long.
  EXPECT_EQ(Take(1, 10s), nullptr);
}

}  // namespace
}  // namespace tq::os
