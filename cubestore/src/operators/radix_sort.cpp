#include "operators/radix_sort.h"

#include <algorithm>
#include <array>
#include <bit>
#include <memory>
#include <numeric>
#include <utility>

#include "operators/comparison_sort.h"

namespace tq {
namespace {

// What is moved is an entry: one word, with the item in its low half and the leading bits of its code above that.
constexpr int kHalfBits = 32;
// The counters of one digit fit the processor's first cache.
constexpr int kMaxDigitBits = 11;

int BitWidth(uint64_t number) { return static_cast<int>(std::bit_width(number)); }

void Distribute(std::span<const uint64_t> from, std::span<uint64_t> to, int shift, int digit_bits) {
  const uint64_t mask = (uint64_t{1} << digit_bits) - 1;
  std::array<uint32_t, size_t{1} << kMaxDigitBits> storage;
  const std::span places = std::span(storage).first(mask + 1);
  std::ranges::fill(places, 0);
  for (const uint64_t entry : from) ++places[entry >> shift & mask];
  std::exclusive_scan(places.begin(), places.end(), places.begin(), uint32_t{0});
  for (const uint64_t entry : from) to[places[entry >> shift & mask]++] = entry;
}

// Sorts entries whose upper halves are this wide. Answers which of the two arrays they end in.
std::span<uint64_t> SortEntries(std::span<uint64_t> entries, std::span<uint64_t> spare, int bits) {
  if (entries.size() <= kMostRowsForInsertion) {
    std::ranges::sort(entries);
    return entries;
  }
  const int widest_digit = std::min(kMaxDigitBits, BitWidth(entries.size()));
  const int passes = (bits + widest_digit - 1) / widest_digit;
  const int digit_bits = (bits + passes - 1) / passes;
  for (int done = 0; done < bits; done += digit_bits) {
    Distribute(entries, spare, kHalfBits + done, digit_bits);
    std::swap(entries, spare);
  }
  return entries;
}

// Splits a group by the bits in which its codes differ, and then each of the smaller groups that this leaves.
class Sorter {
 public:
  Sorter(const SortCodes& codes, size_t count)
      : codes_(codes),
        sorted_{std::vector<uint32_t>(count), std::vector<uint8_t>(count)},
        entries_(std::make_unique_for_overwrite<uint64_t[]>(count)),
        spare_(std::make_unique_for_overwrite<uint64_t[]>(count)) {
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

  void Open(Group group) {
    sorted_.opens_group[group.first] = true;
    if (group.size > 1) pending_.push_back(group);
  }

  void Split(Group group) {
    const std::span items = std::span(sorted_.items).subspan(group.first, group.size);
    const std::span entries(entries_.get(), group.size);
    for (; codes_.Gather(group.level, items, entries); ++group.level) {
      if (std::ranges::adjacent_find(entries, std::not_equal_to()) != entries.end()) {
        return SplitByCodes(group, items, entries);
      }
    }
  }

  void SplitByCodes(Group group, std::span<uint32_t> items, std::span<uint64_t> entries) {
    uint64_t least = UINT64_MAX;
    uint64_t greatest = 0;
    for (const uint64_t code : entries) {
      least = std::min(least, code);
      greatest = std::max(greatest, code);
    }
    const int bits = BitWidth(greatest - least);
    const int dropped_bits = std::max(bits - kHalfBits, 0);
    for (size_t i = 0; i < items.size(); ++i) entries[i] = (entries[i] - least) >> dropped_bits << kHalfBits | items[i];

    entries = SortEntries(entries, {spare_.get(), group.size}, bits - dropped_bits);

    const size_t next_level = dropped_bits == 0 ? group.level + 1 : group.level;
    size_t first = 0;
    for (size_t i = 0; i < items.size(); ++i) {
      items[i] = static_cast<uint32_t>(entries[i]);
      if (i + 1 == items.size() || (entries[i] ^ entries[i + 1]) >> kHalfBits != 0) {
        Open({group.first + first, i + 1 - first, next_level});
        first = i + 1;
      }
    }
  }

  const SortCodes& codes_;
  SortedItems sorted_;
  std::unique_ptr<uint64_t[]> entries_;
  std::unique_ptr<uint64_t[]> spare_;
  std::vector<Group> pending_;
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
