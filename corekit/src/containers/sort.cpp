#include "corekit/sort.h"

#include <algorithm>
#include <bit>

namespace {

// A quicksort over indexes. The order in which it leaves equal elements can be seen, so its partitioning is fixed.
template <class Compare, class Swap>
class Sorter {
 public:
  Sorter(const Compare& compare, const Swap& swap) : compare_(compare), swap_(swap) {}

  void Sort(size_t count) {
    // Far more levels than any input takes that does not work against the middle pivot.
    constexpr size_t kLevelsPerBit = 8;
    if (count > 1) QuickSort(0, count - 1, kLevelsPerBit * std::bit_width(count));
  }

 private:
  void QuickSort(size_t first, size_t last, size_t levels) {
    while (first < last) {
      if (levels-- == 0) return HeapSort(first, last - first + 1);
      const size_t split = Partition(first, last);
      QuickSort(first, split, levels);
      first = split + 1;
    }
  }

  // Returns the last index of the lower part. The pivot is followed as it moves, since it cannot be copied.
  size_t Partition(size_t first, size_t last) {
    size_t pivot = first + (last - first) / 2;
    for (size_t low = first, high = last;;) {
      while (high > pivot && compare_(high, pivot) > 0) --high;
      while (low < pivot && compare_(low, pivot) < 0) ++low;
      if (low == high) return pivot == last ? pivot - 1 : pivot;

      swap_(low, high);
      if (pivot == low || pivot == high) pivot = low + high - pivot;
      if (low != pivot) ++low;
      if (high != pivot) --high;
    }
  }

  void HeapSort(size_t first, size_t count) {
    for (size_t root = count / 2; root-- > 0;) SiftDown(first, root, count);
    while (--count > 0) {
      swap_(first, first + count);
      SiftDown(first, 0, count);
    }
  }

  void SiftDown(size_t first, size_t root, size_t count) {
    for (size_t child = 2 * root + 1; child < count; root = child, child = 2 * root + 1) {
      if (child + 1 < count && compare_(first + child, first + child + 1) < 0) ++child;
      if (compare_(first + root, first + child) >= 0) return;
      swap_(first + root, first + child);
    }
  }

  const Compare& compare_;
  const Swap& swap_;
};

}  // namespace

void TQQuickSort(void* base, size_t count, size_t element_size, int (*compare)(const void*, const void*)) {
  const auto at = [=](size_t index) { return static_cast<std::byte*>(base) + index * element_size; };
  const auto compare_at = [=](size_t a, size_t b) { return compare(at(a), at(b)); };
  const auto swap_at = [=](size_t a, size_t b) { std::swap_ranges(at(a), at(a + 1), at(b)); };
  Sorter(compare_at, swap_at).Sort(count);
}

void TQIndexSort(uint32_t count, const std::function<int(uint32_t, uint32_t)>& compare,
                 const std::function<void(uint32_t, uint32_t)>& swap) {
  Sorter(compare, swap).Sort(count);
}
