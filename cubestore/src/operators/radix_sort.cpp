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
// because fetching them is what takes longest when there are many. For the same reason a large group fetches the codes
// of the next level too, while its items still lie in order, and they move along: the small groups of ties that its
// split leaves would otherwise fetch them one by one, from anywhere.
class Sorter {
 public:
  Sorter(const SortCodes& source, size_t count)
      : source_(source),
        sorted_{os::LargeVector<uint32_t>(count), os::LargeVector<uint8_t>(count)},
        codes_(count),
        spare_entries_(std::min(count, kMaxSmallGroup)),
        spare_items_(std::min(count, kMaxSmallGroup)) {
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
    bool has_next_codes = false;  // of the next level, in next_codes_
  };

  std::span<uint32_t> GetItems(Group group) { return std::span(sorted_.items).subspan(group.first, group.size); }
  std::span<uint32_t> GetCodes(Group group) { return std::span(codes_).subspan(group.first, group.size); }
  std::span<uint32_t> GetNextCodes(Group group) {
    if (next_codes_.empty()) next_codes_.resize(codes_.size());
    return std::span(next_codes_).subspan(group.first, group.size);
  }
  // As many as the group has items; what they held is lost.
  std::span<uint32_t> GetSpareCodes(Group group) {
    if (spare_codes_.size() < group.size) spare_codes_.resize(group.size);
    return std::span(spare_codes_).first(group.size);
  }

  // Its codes are fetched now and looked at later, so that the waits of many tiny groups for their memory overlap.
  void Open(Group group, bool has_codes = false) {
    sorted_.opens_group[group.first] = true;
    if (group.size > 1 && source_.HasLevel(group.level, sorted_.items[group.first])) Queue(group, has_codes);
  }

  void Queue(Group group, bool has_codes) {
    if (!has_codes) source_.Gather(group.level, GetItems(group), GetCodes(group));
    if (group.size > kMaxSmallGroup && !group.has_next_codes && source_.AllHaveLevel(group.level + 1)) {
      source_.Gather(group.level + 1, GetItems(group), GetNextCodes(group));
      group.has_next_codes = true;
    }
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
      if (group.has_next_codes) std::ranges::copy(GetNextCodes(group), GetCodes(group).begin());
      Open({group.first, group.size, group.level + 1}, /*has_codes=*/group.has_next_codes);
    } else if (group.size <= kMaxSmallGroup) {
      SplitSmall(group, least, bits);
    } else {
      SplitLarge(group, least, bits);
    }
  }

  // Their codes count from the least. The lower half of each is the item, or else its place in the group.
  std::span<uint64_t> MakeEntries(Group group, uint32_t least, bool holds_places) {
    if (entries_.size() < group.size) entries_.resize(group.size);
    const std::span codes = GetCodes(group);
    const std::span items = GetItems(group);
    for (size_t i = 0; i < group.size; ++i) {
      entries_[i] = uint64_t{codes[i] - least} << kHalfBits | (holds_places ? i : items[i]);
    }
    return std::span(entries_).first(group.size);
  }

  // Sorting by place keeps ties in their order, and lets the next codes follow their items.
  void SplitSmall(Group group, uint32_t least, int bits) {
    const std::span items = GetItems(group);
    const std::span codes = GetCodes(group);
    const std::span old_items = std::span(spare_items_).first(group.size);
    const std::span old_next_codes = group.has_next_codes ? GetSpareCodes(group) : std::span<uint32_t>();
    std::ranges::copy(items, old_items.begin());
    if (group.has_next_codes) std::ranges::copy(GetNextCodes(group), old_next_codes.begin());
    const std::span entries = SortEntries(MakeEntries(group, least, /*holds_places=*/true),
                                          std::span(spare_entries_).first(group.size), bits);

    size_t first = 0;
    for (size_t i = 0; i < group.size; ++i) {
      const auto place = static_cast<uint32_t>(entries[i]);
      items[i] = old_items[place];
      if (group.has_next_codes) codes[i] = old_next_codes[place];
      if (i + 1 == group.size || (entries[i] ^ entries[i + 1]) >> kHalfBits != 0) {
        Open({group.first + first, i + 1 - first, group.level + 1}, /*has_codes=*/group.has_next_codes);
        first = i + 1;
      }
    }
  }

  void SplitLarge(Group group, uint32_t least, int bits) {
    const std::span items = GetItems(group);
    const std::span codes = GetCodes(group);
    const std::span entries = MakeEntries(group, least, /*holds_places=*/false);
    const std::span next_codes = group.has_next_codes ? GetNextCodes(group) : std::span<uint32_t>();
    const std::span old_next_codes = group.has_next_codes ? GetSpareCodes(group) : std::span<uint32_t>();
    std::ranges::copy(next_codes, old_next_codes.begin());
    const int bits_left = std::max(bits - kMaxDigitBits, 0);
    const int shift = kHalfBits + bits_left;
    Counters places{};
    for (const uint64_t entry : entries) ++places[entry >> shift];
    CountsToPlaces(places);
    // Calls move(place, i) for the entry i, which has gone to that place.
    const auto distribute = [&](auto move) {
      for (size_t i = 0; i < group.size; ++i) {
        const uint32_t place = places[entries[i] >> shift]++;
        items[place] = static_cast<uint32_t>(entries[i]);
        move(place, i);
      }
    };
    const auto keep_code = [&](uint32_t place, size_t i) {
      codes[place] = static_cast<uint32_t>(entries[i] >> kHalfBits);
    };
    if (!group.has_next_codes && bits_left == 0) {
      distribute([](uint32_t, size_t) {});
    } else if (!group.has_next_codes) {
      distribute(keep_code);
    } else if (bits_left == 0) {
      distribute([&](uint32_t place, size_t i) { codes[place] = old_next_codes[i]; });
    } else {
      distribute([&](uint32_t place, size_t i) {
        keep_code(place, i);
        next_codes[place] = old_next_codes[i];
      });
    }

    const size_t level = bits_left > 0 ? group.level : group.level + 1;
    const bool has_codes = bits_left > 0 || group.has_next_codes;
    const bool keeps_next_codes = bits_left > 0 && group.has_next_codes;
    size_t first = 0;
    for (const size_t end : places) {
      if (end > first) Open({group.first + first, end - first, level, keeps_next_codes}, has_codes);
      first = end;
    }
  }

  const SortCodes& source_;
  SortedItems sorted_;
  std::vector<Group> pending_;
  os::LargeVector<uint32_t> codes_;       // one beside each item
  os::LargeVector<uint32_t> next_codes_;  // the same, for groups that have them
  os::LargeVector<uint32_t> spare_codes_;
  os::LargeVector<uint64_t> entries_;
  std::vector<uint64_t> spare_entries_;
  std::vector<uint32_t> spare_items_;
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
