#include "os/large_memory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <new>

namespace tq::os {
namespace {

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

}  // namespace
}  // namespace tq::os
