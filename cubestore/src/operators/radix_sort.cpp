#include "operators/radix_sort.h"

#include <algorithm>
#include <array>
#include <bit>
#include <functional>
#include <numeric>
#include <utility>

#include "operators/comparison_sort.h"
#include "operators/counting_placement.h"
#include "os/check.h"

namespace tq {
namespace {

// The counters of one digit fit the processor's first cache. A small group is sorted digit by digit, which takes
// fewer steps than the splits of a large one as long as its entries stay in the processor's caches.
constexpr int kMaxDigitBits = 11;
constexpr size_t kMaxSmallGroup = size_t{1} << 18;
// A group of ties this small is looked at as soon as it is found, if its codes are there.
constexpr size_t kMaxTinyGroup = 16;
// A large group fetches the codes of at most so many levels after its own.
constexpr size_t kMostCarriedLevels = 2;
// A group is sorted as entries: words with the code in their upper half and its place in the group in their lower.
constexpr int kHalfBits = 32;

using Counters = std::array<uint32_t, size_t{1} << kMaxDigitBits>;

int BitWidth(size_t number) { return static_cast<int>(std::bit_width(number)); }

void Distribute(std::span<const uint64_t> from, std::span<uint64_t> to, int shift, int digit_bits) {
  TQ_CHECK(to.size() >= from.size(), "room for the entries");
  const uint64_t mask = (uint64_t{1} << digit_bits) - 1;
  Counters counters;
  const std::span places = std::span(counters).first(mask + 1);
  std::ranges::fill(places, 0);
  PlaceByCounting(
      places, ReadItems(from.size(), [from](size_t i) { return from[i]; }),
      [=](size_t, uint64_t entry) { return entry >> shift & mask; },
      [to](uint32_t place, size_t, uint64_t entry) { to[place] = entry; });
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
// of the next levels too, while its items still lie in order, and they move along: the small groups of ties that its
// split leaves would otherwise fetch them one by one, from anywhere.
class Sorter {
 public:
  Sorter(const SortCodes& source, size_t count)
      : source_(source), sorted_{os::LargeVector<uint32_t>(count), os::LargeVector<uint8_t>(count)} {
    codes_.front().resize(count);
    std::iota(sorted_.items.begin(), sorted_.items.end(), 0);
  }

  void Sort(size_t first, size_t end) {
    Open({.first = first, .size = end - first, .level = 0, .in_order = true});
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
    size_t carried = 0;     // how many of the next levels have their codes in codes_, one level after another
    bool in_order = false;  // each item is its place among all of them
  };

  std::span<uint32_t> GetItems(Group group) { return std::span(sorted_.items).subspan(group.first, group.size); }
  // Of the level so many after the group's own.
  std::span<uint32_t> GetCodes(Group group, size_t later = 0) {
    os::LargeVector<uint32_t>& codes = codes_[later];
    if (codes.empty()) codes.resize(codes_.front().size());
    return std::span(codes).subspan(group.first, group.size);
  }
  // The codes of the level so many after the group's own, where the source keeps them in the order of its items and the
  // group's items lie in that order: then they need not be gathered, copied or carried. Else empty.
  std::span<const uint32_t> FindKeptCodes(Group group, size_t later = 0) const {
    const std::span<const uint32_t> kept =
        group.in_order ? source_.GetLevel(group.level + later) : std::span<const uint32_t>();
    return kept.empty() ? kept : kept.subspan(group.first, group.size);
  }
  // Where the group's codes are read: those that the source keeps, or else its own.
  std::span<const uint32_t> ReadCodes(Group group, size_t later = 0) {
    const std::span<const uint32_t> kept = FindKeptCodes(group, later);
    return kept.empty() ? GetCodes(group, later) : kept;
  }
  // Into the spare array of that number, which is as long as it must be. What the spare held is lost.
  std::span<uint32_t> CopyToSpare(std::span<const uint32_t> words, size_t spare) {
    os::LargeVector<uint32_t>& copy = spares_[spare];
    if (copy.size() < words.size()) copy.resize(words.size());
    std::ranges::copy(words, copy.begin());
    return std::span(copy).first(words.size());
  }
  // Calls work(std::integral_constant<size_t, group.carried>()).
  template <class Work>
  static void WithCarried(Group group, Work work) {
    static_assert(kMostCarriedLevels == 2);
    if (group.carried == 0) return work(std::integral_constant<size_t, 0>());
    if (group.carried == 1) return work(std::integral_constant<size_t, 1>());
    work(std::integral_constant<size_t, 2>());
  }

  // Its codes are fetched now and looked at later, so that the waits of many tiny groups for their memory overlap.
  void Open(Group group, bool has_codes = false) {
    sorted_.opens_group[group.first] = true;
    if (group.size > 1 && source_.HasLevel(group.level, sorted_.items[group.first])) Queue(group, has_codes);
  }

  void Queue(Group group, bool has_codes) {
    // A split leaves many small groups that tie on their next level too. While their codes are at hand, those go on
    // to the level after it at once.
    if (has_codes && group.size <= kMaxTinyGroup) {
      const std::span codes = ReadCodes(group);
      if (std::ranges::all_of(codes, [first = codes.front()](uint32_t code) { return code == first; })) {
        return OpenNextLevel(group);
      }
    }
    if (!has_codes && FindKeptCodes(group).empty()) source_.Gather(group.level, GetItems(group), GetCodes(group));
    while (group.size > kMaxSmallGroup && group.carried < kMostCarriedLevels &&
           source_.AllHaveLevel(group.level + group.carried + 1)) {
      ++group.carried;
      if (FindKeptCodes(group, group.carried).empty()) {
        source_.Gather(group.level + group.carried, GetItems(group), GetCodes(group, group.carried));
      }
    }
    pending_.push_back(group);
  }

  // The group ties on its level, and takes the codes that it carries for the next one.
  // Its items stay in the order that they were in.
  void OpenNextLevel(Group group) {
    for (size_t later = 1; later <= group.carried; ++later) {
      if (FindKeptCodes(group, later).empty()) {
        std::ranges::copy(GetCodes(group, later), GetCodes(group, later - 1).begin());
      }
    }
    const bool has_codes = group.carried > 0;
    Open({group.first, group.size, group.level + 1, has_codes ? group.carried - 1 : 0, group.in_order}, has_codes);
  }

  void Split(Group group) {
    uint32_t least = UINT32_MAX;
    uint32_t greatest = 0;
    for (const uint32_t code : ReadCodes(group)) {
      least = std::min(least, code);
      greatest = std::max(greatest, code);
    }
    const int bits = BitWidth(greatest - least);
    if (bits == 0) {
      OpenNextLevel(group);
    } else if (group.size <= kMaxSmallGroup) {
      WithCarried(group, [&](auto carried) { SplitSmall<carried>(group, least, bits); });
    } else {
      WithCarried(group, [&](auto carried) { SplitLarge<carried>(group, least, bits); });
    }
  }

  // Their codes count from the least. The lower half of each is its place in the group.
  std::span<uint64_t> MakeEntries(Group group, uint32_t least) {
    if (entries_.size() < group.size) entries_.resize(group.size);
    const std::span codes = ReadCodes(group);
    for (size_t i = 0; i < group.size; ++i) entries_[i] = uint64_t{codes[i] - least} << kHalfBits | i;
    return std::span(entries_).first(group.size);
  }

  // Sorting by place keeps ties in their order, and lets the carried codes follow their items. Each item lies beside
  // its carried codes meanwhile, so that taking them from their old places touches one line of memory, and not several.
  template <size_t kCarried>
  void SplitSmall(Group group, uint32_t least, int bits) {
    constexpr size_t kStride = kCarried + 1;
    const std::span items = GetItems(group);
    std::array<std::span<const uint32_t>, kStride> old_columns = {items};
    for (size_t later = 1; later <= kCarried; ++later) old_columns[later] = ReadCodes(group, later);
    if (spare_rows_.size() < kStride * group.size) spare_rows_.resize(kStride * group.size);
    if (spare_entries_.size() < group.size) spare_entries_.resize(group.size);
    for (size_t i = 0; i < group.size; ++i) {
      for (size_t column = 0; column < kStride; ++column) spare_rows_[kStride * i + column] = old_columns[column][i];
    }
    // The codes of this level make way for those of the next.
    std::array<std::span<uint32_t>, kStride> columns = {items};
    for (size_t later = 1; later <= kCarried; ++later) columns[later] = GetCodes(group, later - 1);
    const std::span entries = SortEntries(MakeEntries(group, least), std::span(spare_entries_).first(group.size), bits);

    // Apart from finding the ties, whose ends are hard to foresee, so that the reads of many items overlap.
    for (size_t i = 0; i < group.size; ++i) {
      const uint32_t* old = &spare_rows_[kStride * static_cast<uint32_t>(entries[i])];
      for (size_t column = 0; column < kStride; ++column) columns[column][i] = old[column];
    }
    const Group next{0, 0, group.level + 1, kCarried > 0 ? kCarried - 1 : 0};
    size_t first = 0;
    for (size_t i = 0; i < group.size; ++i) {
      if (i + 1 == group.size || (entries[i] ^ entries[i + 1]) >> kHalfBits != 0) {
        Open({group.first + first, i + 1 - first, next.level, next.carried}, /*has_codes=*/kCarried > 0);
        first = i + 1;
      }
    }
  }

  // What the split overwrites is read from copies. The items of a group that lies in order need none, and nor do its
  // codes when nothing takes their place, or when the source keeps them in order too.
  template <size_t kCarried>
  void SplitLarge(Group group, uint32_t least, int bits) {
    const std::span items = GetItems(group);
    const int bits_left = std::max(bits - kMaxDigitBits, 0);
    // Where the split writes codes: the last carried level has none to take when the group's own make way.
    std::array<std::span<uint32_t>, kCarried + 1> codes;
    for (size_t later = 0; later <= kCarried; ++later) {
      if (bits_left > 0 || later < kCarried) codes[later] = GetCodes(group, later);
    }
    const auto copy_codes = [&](size_t later) {
      const std::span<const uint32_t> kept = FindKeptCodes(group, later);
      return kept.empty() ? CopyToSpare(GetCodes(group, later), later) : kept;
    };
    const std::span old_items = group.in_order ? items : CopyToSpare(items, kMostCarriedLevels + 1);
    const std::span<const uint32_t> old_codes = bits_left == 0 && kCarried == 0 ? ReadCodes(group) : copy_codes(0);
    std::array<std::span<const uint32_t>, kCarried> old_carried;
    for (size_t later = 1; later <= kCarried; ++later) old_carried[later - 1] = copy_codes(later);
    Counters places{};
    // Calls move(place, i, code) for the item i, which has gone to that place, with its code counted from the least.
    const auto distribute = [&](auto move) {
      PlaceByCounting(
          std::span<uint32_t>(places), ReadItems(group.size, [&](size_t i) { return old_codes[i] - least; }),
          [&](size_t, uint32_t code) { return code >> bits_left; },
          [&](uint32_t place, size_t i, uint32_t code) {
            items[place] = group.in_order ? static_cast<uint32_t>(group.first + i) : old_items[i];
            move(place, i, code);
          });
    };
    if (bits_left > 0) {
      // The rest of each code stays for the next split, and so do the carried codes.
      distribute([&](uint32_t place, size_t i, uint32_t code) {
        codes.front()[place] = code;
        for (size_t later = 1; later <= kCarried; ++later) codes[later][place] = old_carried[later - 1][i];
      });
    } else {
      // Each carried level moves up by one.
      distribute([&](uint32_t place, size_t i, uint32_t) {
        for (size_t later = 1; later <= kCarried; ++later) codes[later - 1][place] = old_carried[later - 1][i];
      });
    }

    const Group next = bits_left > 0 ? group : Group{0, 0, group.level + 1, kCarried > 0 ? kCarried - 1 : 0};
    const bool has_codes = bits_left > 0 || kCarried > 0;
    size_t first = 0;
    for (const size_t end : places) {
      if (end > first) Open({group.first + first, end - first, next.level, next.carried}, has_codes);
      first = end;
    }
  }

  const SortCodes& source_;
  SortedItems sorted_;
  std::vector<Group> pending_;
  // Beside each item, the codes of its group's level, and of the levels after it that the group carries.
  std::array<os::LargeVector<uint32_t>, kMostCarriedLevels + 1> codes_;
  // Copies of a large group's own codes, of those that it carries, and of its items.
  std::array<os::LargeVector<uint32_t>, kMostCarriedLevels + 2> spares_;
  os::LargeVector<uint64_t> entries_;
  std::vector<uint64_t> spare_entries_;
  std::vector<uint32_t> spare_rows_;  // of a small group: each item, followed by the codes that it carries
};

}  // namespace

SortedItems RadixSort(const SortCodes& codes, size_t count) {
  Sorter sorter(codes, count);
  if (count > 0) sorter.Sort(0, count);
  return sorter.TakeResult();
}

SortedItems RadixSortRuns(const SortCodes& codes, std::span<const uint32_t> run_lasts) {
  TQ_CHECK(std::ranges::adjacent_find(run_lasts, std::greater_equal()) == run_lasts.end(), "runs in order");
  Sorter sorter(codes, run_lasts.empty() ? 0 : run_lasts.back() + 1);
  size_t first = 0;
  for (const uint32_t last : run_lasts) sorter.Sort(std::exchange(first, last + 1), last + 1);
  return sorter.TakeResult();
}

}  // namespace tq
