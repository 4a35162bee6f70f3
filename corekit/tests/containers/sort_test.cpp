#include "corekit/sort.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace {

TEST(Sort, KeepsTheBytesOfAnElementTogether) {
  std::mt19937 random(1);
  for (const size_t count : {0, 1, 2, 3, 1000}) {
    std::vector<std::array<uint8_t, 3>> elements(count);
    for (auto& element : elements) std::ranges::generate(element, [&random] { return random() % 5; });
    auto sorted = elements;
    std::ranges::sort(sorted);
    TQQuickSort(elements.data(), count, 3, [](const void* a, const void* b) { return std::memcmp(a, b, 3); });
    EXPECT_EQ(elements, sorted);
  }
}

TEST(Sort, LeavesEqualElementsWhereItsPartitionPutsThem) {
  // Each element is a key and a label, and only the key is compared. Callers may show or store the order of ties.
  const char* const cases[][2] = {
      {"1a0b1c0d1e0f", "0b0d0f1c1e1a"},
      {"2a2b1c1d2e1f2g", "1c1d1f2a2e2g2b"},
      {"0a0b0c0d0e", "0d0c0e0a0b"},
  };
  const auto compare_keys = [](const void* a, const void* b) {
    return *static_cast<const char*>(a) - *static_cast<const char*>(b);
  };
  for (const auto& [before, after] : cases) {
    std::string elements = before;
    TQQuickSort(elements.data(), elements.size() / 2, 2, compare_keys);
    EXPECT_EQ(elements, after) << before;
  }
}

TEST(Sort, StaysFastOnInputThatDefeatsTheMiddlePivot) {
  constexpr int kCount = 20000;
  std::vector<int> values(kCount);
  for (int i = 0; i < kCount; ++i) values[i] = std::min(i, kCount - i);
  int comparisons = 0;
  const auto compare = [&](uint32_t a, uint32_t b) {
    ++comparisons;
    return values[a] - values[b];
  };
  TQIndexSort(kCount, compare, [&](uint32_t a, uint32_t b) { std::swap(values[a], values[b]); });
  EXPECT_TRUE(std::ranges::is_sorted(values));
  EXPECT_LT(comparisons, 300 * kCount);
}

TEST(Sort, StaysInRangeWhenTheComparisonContradictsItself) {
  constexpr uint32_t kCount = 200;
  const auto check = [&](uint32_t a, uint32_t b) { ASSERT_TRUE(a < kCount && b < kCount); };
  for (const int answer : {-1, 1}) {
    const auto compare = [&](uint32_t a, uint32_t b) {
      check(a, b);
      return answer;
    };
    TQIndexSort(kCount, compare, check);
  }
}

}  // namespace
