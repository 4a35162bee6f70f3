#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "os/large_memory.h"

namespace tq {

// Items, numbered from 0, as a radix sort sees them: each is a sequence of codes, which compare like the letters of a
// word. A code's place in the sequence is its level.
class SortCodes {
 public:
  // The answer is the same for items that tie on every earlier level.
  virtual bool HasLevel(size_t level, uint32_t item) const = 0;
  virtual void Gather(size_t level, std::span<const uint32_t> items, std::span<uint32_t> codes) const = 0;
  // Whether every item has the level, so that its codes may be fetched before it is known which items tie.
  virtual bool AllHaveLevel(size_t /*level*/) const { return false; }
  // The codes of all the items on the level, one after another, where they are kept so; else none.
  virtual std::span<const uint32_t> GetLevel(size_t /*level*/) const { return {}; }

 protected:
  ~SortCodes() = default;
};

// Items in order, and where each group of items that tie begins.
struct SortedItems {
  // Calls visit(items) for each group.
  template <class Visit>
  void ForEachGroup(Visit visit) const {
    for (size_t first = 0, end = 0; first < items.size(); first = end) {
      for (end = first + 1; end < items.size() && !opens_group[end];) ++end;
      visit(std::span(items).subspan(first, end - first));
    }
  }

  os::LargeVector<uint32_t> items;
  os::LargeVector<uint8_t> opens_group;
};

// A stable sort of the items 0 to count - 1, in time that is linear in the codes that it has to look at.
SortedItems RadixSort(const SortCodes& codes, size_t count);
// The same within each run of items. The runs are given by their last items, and cover them all.
SortedItems RadixSortRuns(const SortCodes& codes, std::span<const uint32_t> run_lasts);

}  // namespace tq
