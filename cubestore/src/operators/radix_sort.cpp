#include "operators/radix_sort.h"

#include <algorithm>
#include <array>
#include <bit>
#include <numeric>
#include <utility>

#include "operators/comparison_sort.h"

namespace tq {
namespace {

// The counters of one digit fit the processor's first cache, and a small group its second.
constexpr int kMaxDigitBits = 11;
constexpr size_t kMaxSmallGroup = size_t{1} << 15;
// A small group is sorted as entries: words with the code in their upper half and the item in their lower.
constexpr int kHalfBits = 32;

using Counters = std::array<uint32_t, size_t{1} << kMaxDigitBits>;

int BitWidth(size_t number) { return static_cast<int>(std::bit_width(number)); }

void CountsToPlaces(std::span<uint32_t> counters) {
  std::exclusive_scan(counters.begin(), counters.end(), counters.begin(), uint32_t{0});
}

void Distribute(std::span<const uint64_t> from, std::span<uint64_t> to, int shift, int digit_bits) {
  const uint64_t mask = (uint64_t{1} << digit_bits) - 1;
  Counters counters;
  const std::span places = std::span(counters).first(mask + 1);
  std::ranges::fill(places, 0);
  for (const uint64_t entry : from) ++places[entry >> shift & mask];
  CountsToPlaces(places);
  for (const uint64_t entry : from) to[places[entry >> shift & mask]++] = entry;
}

// Sorts entries whose codes are this wide, from the last digit to the first. Answers which array they end in.
std::span<uint64_t> SortEntries(std::span<uint64_t> entries, std::span<uint64_t> spare, int bits) {
  if (entries.size() <= kMostRowsForInsertion) {
    std::ranges::sort(entries);
    return entries;
  }
  const int widest_digit = std::min(kMaxDigitBits, BitWidth(entries.size()) + 1);
  const int passes = (bits + widest_digit - 1) / widest_digit;
  const int digit_bits = (bits + passes - 1) / passes;
  for (int done = 0; done < bits; done += digit_bits) {
    Distribute(entries, spare, kHalfBits + done, digit_bits);
    std::swap(entries, spare);
  }
  return entries;
}

// Splits a group by the bits in which its codes differ, and then each of the groups that this leaves. A large one is
// split by its leading digit alone, so that most of the work is done in the cache and little memory is needed.
class Sorter {
 public:
  Sorter(const SortCodes& source, size_t count)
      : source_(source),
        sorted_{os::LargeVector<uint32_t>(count), os::LargeVector<uint8_t>(count)},
        codes_(std::min(count, kMaxSmallGroup)),
        entries_(codes_.size()),
        spare_entries_(codes_.size()) {
    std::iota(sorted_.items.begin(), sorted_.items.end(), 0);
  }

  void Sort(size_t first, size_t end) {
    Open({first, end - first, 0});
    while (!pending_.empty()) {
      const Group group = pending_.back();
      pending_.pop_back();
      Split(group);
    }
  }

  SortedItems TakeResult() { return std::move(sorted_); }

 private:
  // Items that tie on every level before this one.
  struct Group {
    size_t first;
    size_t size;
    size_t level;
  };

  std::span<uint32_t> GetItems(Group group) { return std::span(sorted_.items).subspan(group.first, group.size); }

  void Open(Group group) {
    sorted_.opens_group[group.first] = true;
    if (group.size > 1) pending_.push_back(group);
  }

  // Calls visit(item, code) for each. The codes of a small group stay in codes_.
  template <class Visit>
  void ForEachCode(size_t level, std::span<const uint32_t> items, Visit visit) {
    for (size_t first = 0; first < items.size(); first += kMaxSmallGroup) {
      const std::span slice = items.subspan(first, std::min(kMaxSmallGroup, items.size() - first));
      const std::span codes = std::span(codes_).first(slice.size());
      source_.Gather(level, slice, codes);
      for (size_t i = 0; i < slice.size(); ++i) visit(slice[i], codes[i]);
    }
  }

  void Split(Group group) {
    const std::span items = GetItems(group);
    for (; source_.HasLevel(group.level, items.front()); ++group.level) {
      uint32_t least = UINT32_MAX;
      uint32_t greatest = 0;
      ForEachCode(group.level, items, [&](uint32_t, uint32_t code) {
        least = std::min(least, code);
        greatest = std::max(greatest, code);
      });
      const int bits = BitWidth(greatest - least);
      if (bits > 0)
        return group.size <= kMaxSmallGroup ? SplitSmall(group, least, bits) : SplitLarge(group, least, bits);
    }
  }

  void SplitSmall(Group group, uint32_t least, int bits) {
    const std::span items = GetItems(group);
    std::span entries = std::span(entries_).first(group.size);
    for (size_t i = 0; i < group.size; ++i) entries[i] = uint64_t{codes_[i] - least} << kHalfBits | items[i];
    entries = SortEntries(entries, std::span(spare_entries_).first(group.size), bits);

    size_t first = 0;
    for (size_t i = 0; i < group.size; ++i) {
      items[i] = static_cast<uint32_t>(entries[i]);
      if (i + 1 == group.size || (entries[i] ^ entries[i + 1]) >> kHalfBits != 0) {
        Open({group.first + first, i + 1 - first, group.level + 1});
        first = i + 1;
      }
    }
  }

  void SplitLarge(Group group, uint32_t least, int bits) {
    const std::span items = GetItems(group);
    spare_items_.assign(items.begin(), items.end());
    const int shift = std::max(bits - kMaxDigitBits, 0);
    const auto digit = [=](uint32_t code) { return (code - least) >> shift; };
    Counters places{};
    ForEachCode(group.level, spare_items_, [&](uint32_t, uint32_t code) { ++places[digit(code)]; });
    CountsToPlaces(places);
    ForEachCode(group.level, spare_items_, [&](uint32_t item, uint32_t code) { items[places[digit(code)]++] = item; });

    size_t first = 0;
    for (const size_t end : places) {
      if (end > first) Open({group.first + first, end - first, shift == 0 ? group.level + 1 : group.level});
      first = end;
    }
  }

  const SortCodes& source_;
  SortedItems sorted_;
  std::vector<Group> pending_;
  std::vector<uint32_t> codes_;
  std::vector<uint64_t> entries_;
  std::vector<uint64_t> spare_entries_;
  os::LargeVector<uint32_t> spare_items_;
};

}  // namespace

SortedItems RadixSort(const SortCodes& codes, size_t count) {
  Sorter sorter(codes, count);
  if (count > 0) sorter.Sort(0, count);
  return sorter.TakeResult();
}

SortedItems RadixSortRuns(const SortCodes& codes, std::span<const uint32_t> run_lasts) {
  Sorter sorter(codes, run_lasts.empty() ? 0 : run_lasts.back() + 1);
  size_t first = 0;
  for (const uint32_t last : run_lasts) sorter.Sort(std::exchange(first, last + 1), last + 1);
  return sorter.TakeResult();
}

}  // namespace tq
