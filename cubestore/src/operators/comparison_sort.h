#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>

namespace tq {

// A sort leaves this many rows, or fewer, to insertion.
inline constexpr size_t kMostRowsForInsertion = 129;

// Quicksort with a median of three, finished by insertion. Input that defeats the pivots goes to a heap sort, and an
// order that contradicts itself spoils the result but nothing else.
template <class Before>
class ComparisonSort {
 public:
  explicit ComparisonSort(Before before) : before_(before) {}

  void Sort(std::span<uint32_t> rows) const { Sort(rows, 2 * static_cast<int>(std::bit_width(rows.size()))); }

 private:
  void Sort(std::span<uint32_t> rows, int partitions_left) const {
    if (rows.size() <= kMostRowsForInsertion) {
      SortByInsertion(rows);
    } else if (partitions_left == 0) {
      std::ranges::make_heap(rows, before_);
      std::ranges::sort_heap(rows, before_);
    } else {
      const size_t pivot = Partition(rows);
      Sort(rows.first(pivot), partitions_left - 1);
      Sort(rows.subspan(pivot + 1), partitions_left - 1);
    }
  }

  // Comparing is dear and moving is cheap, so each row's place is found by bisection.
  void SortByInsertion(std::span<uint32_t> rows) const {
    for (auto next = rows.begin(); next != rows.end(); ++next) {
      std::rotate(std::upper_bound(rows.begin(), next, *next, before_), next, next + 1);
    }
  }

  void MoveMedianToFront(uint32_t& front, uint32_t& middle, uint32_t& back) const {
    if (before_(back, middle)) std::swap(back, middle);
    if (before_(back, front)) std::swap(back, front);
    if (before_(front, middle)) std::swap(front, middle);
  }

  // Answers where the pivot ends. Both scans stop at its equals, which keeps the parts even when many rows tie.
  size_t Partition(std::span<uint32_t> rows) const {
    MoveMedianToFront(rows.front(), rows[(rows.size() - 1) / 2], rows.back());
    const uint32_t pivot = rows.front();
    size_t low = 1;
    size_t high = rows.size() - 1;
    while (true) {
      while (low <= high && before_(rows[low], pivot)) ++low;
      while (low <= high && before_(pivot, rows[high])) --high;
      if (low >= high) break;
      std::swap(rows[low++], rows[high--]);
    }
    std::swap(rows.front(), rows[high]);
    return high;
  }

  Before before_;
};

}  // namespace tq
