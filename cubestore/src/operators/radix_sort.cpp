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
// A group is sorted as entries: words with the code in their upper half and the item in their lower.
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
// split by its leading digit alone, so that most of the work is done in the cache. The codes move with their items,
// because fetching them is what takes longest when there are many.
class Sorter {
 public:
  Sorter(const SortCodes& source, size_t count)
      : source_(source),
        sorted_{os::LargeVector<uint32_t>(count), os::LargeVector<uint8_t>(count)},
        codes_(count),
        spare_entries_(std::min(count, kMaxSmallGroup)) {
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
  std::span<uint32_t> GetCodes(Group group) { return std::span(codes_).subspan(group.first, group.size); }

  // Its codes are fetched now and looked at later, so that the waits of many tiny groups for their memory overlap.
  void Open(Group group, bool has_codes = false) {
    sorted_.opens_group[group.first] = true;
    if (group.size == 1 || !source_.HasLevel(group.level, sorted_.items[group.first])) return;
    if (!has_codes) source_.Gather(group.level, GetItems(group), GetCodes(group));
    pending_.push_back(group);
  }

  void Split(Group group) {
    uint32_t least = UINT32_MAX;
    uint32_t greatest = 0;
    for (const uint32_t code : GetCodes(group)) {
      least = std::min(least, code);
      greatest = std::max(greatest, code);
    }
    const int bits = BitWidth(greatest - least);
    if (bits == 0) {
      Open({group.first, group.size, group.level + 1});
    } else if (group.size <= kMaxSmallGroup) {
      SplitSmall(group, MakeEntries(group, least), bits);
    } else {
      SplitLarge(group, MakeEntries(group, least), bits);
    }
  }

  // Their codes count from the least.
  std::span<uint64_t> MakeEntries(Group group, uint32_t least) {
    if (entries_.size() < group.size) entries_.resize(group.size);
    std::ranges::transform(GetCodes(group), GetItems(group), entries_.begin(),
                           [=](uint32_t code, uint32_t item) { return uint64_t{code - least} << kHalfBits | item; });
    return std::span(entries_).first(group.size);
  }

  void SplitSmall(Group group, std::span<uint64_t> entries, int bits) {
    const std::span items = GetItems(group);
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

  void SplitLarge(Group group, std::span<const uint64_t> entries, int bits) {
    const std::span items = GetItems(group);
    const std::span codes = GetCodes(group);
    const int bits_left = std::max(bits - kMaxDigitBits, 0);
    const int shift = kHalfBits + bits_left;
    Counters places{};
    for (const uint64_t entry : entries) ++places[entry >> shift];
    CountsToPlaces(places);
    for (const uint64_t entry : entries) {
      const uint32_t place = places[entry >> shift]++;
      items[place] = static_cast<uint32_t>(entry);
      if (bits_left > 0) codes[place] = static_cast<uint32_t>(entry >> kHalfBits);
    }

    const size_t level = bits_left > 0 ? group.level : group.level + 1;
    size_t first = 0;
    for (const size_t end : places) {
      if (end > first) Open({group.first + first, end - first, level}, /*has_codes=*/bits_left > 0);
      first = end;
    }
  }

  const SortCodes& source_;
  SortedItems sorted_;
  std::vector<Group> pending_;
  os::LargeVector<uint32_t> codes_;  // one beside each item
  os::LargeVector<uint64_t> entries_;
  std::vector<uint64_t> spare_entries_;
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
