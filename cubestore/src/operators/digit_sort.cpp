/*
 * Sorts rows by 64-bit codes, one digit at a time from the lowest, with a stable counting pass for
 * each digit in which the codes differ. The first pass reads bare codes and numbers them by
 * position; later passes carry that position along with the code, first in twelve-byte entries and
 * then in single words. Two arrays swap roles after each pass, and the last pass turns positions
 * into rows. The two-level form only packs its codes and hands them on.
 */
#include "operators/digit_sort.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <utility>
#include <vector>

#include "operators/counting_placement.h"
#include "os/check.h"

namespace tq {
namespace {

// A code of 64 bits and its item, in twelve bytes, one after another in an array of words.
class Entries {
 public:
  // Twelve bytes, where a struct of the two would be padded to sixteen.
  static constexpr size_t kBytes = sizeof(uint64_t) + sizeof(uint32_t);

  // Rounds up to whole words: three entries take 36 bytes, so five words. That is never less than
  // a word for each entry, so the bare codes fit as well.
  static size_t CountWords(size_t entries) { return (entries * kBytes + sizeof(uint64_t) - 1) / sizeof(uint64_t); }

  explicit Entries(uint64_t* words) : bytes_(reinterpret_cast<char*>(words)) {}

  uint64_t GetCode(size_t i) const {
    uint64_t code = 0;
    // Every second entry starts in the middle of a word, so the code is copied out rather than
    // read through a pointer to a word.
    std::memcpy(&code, bytes_ + kBytes * i, sizeof(code));
    return code;
  }
  uint32_t GetItem(size_t i) const {
    uint32_t item = 0;
    std::memcpy(&item, bytes_ + kBytes * i + sizeof(uint64_t), sizeof(item));
    return item;
  }
  void Set(size_t i, uint64_t code, uint32_t item) {
    std::memcpy(bytes_ + kBytes * i, &code, sizeof(code));
    std::memcpy(bytes_ + kBytes * i + sizeof(uint64_t), &item, sizeof(item));
  }

 private:
  char* bytes_;
};

}  // namespace

size_t CountDigitSortWords(size_t rows) { return Entries::CountWords(rows); }

RowList SortByDigits(os::LargeArray<uint64_t> words, size_t count, TQRows rows) {
  constexpr int kDigitBits = 11;
  constexpr int kCodeBits = 64;
  constexpr int kDigits = (kCodeBits + kDigitBits - 1) / kDigitBits;
  constexpr uint64_t kDigitMask = (uint64_t{1} << kDigitBits) - 1;
  using Counts = std::array<uint32_t, size_t{1} << kDigitBits>;
  TQ_CHECK(rows.GetSize() == count, "a code for each row");
  TQ_CHECK(words.size() >= Entries::CountWords(count), "room for the entries");

  const std::span<const uint64_t> codes(words.data(), count);
  // One walk can count all six digits, because moving the entries does not change how often each
  // digit value occurs.
  std::vector<Counts> counts(kDigits);
  for (const uint64_t code : codes) {
    for (int digit = 0; digit < kDigits; ++digit) ++counts[digit][code >> (kDigitBits * digit) & kDigitMask];
  }
  std::vector<int> digits;  // those in which some codes differ
  for (int digit = 0; digit < kDigits; ++digit) {
    // A value that occurs count times is shared by all codes, so a pass over that digit would move
    // nothing. With no rows or one, this holds for each digit, and the code below can rely on at
    // least two rows.
    if (std::ranges::find(counts[digit], count) == counts[digit].end()) digits.push_back(digit);
  }
  RowList sorted(count);
  if (digits.empty()) {
    rows.ForEach([&](size_t i, uint32_t row) { sorted[i] = row; });
    return sorted;
  }

  // A narrow entry holds the code's bits from those of its first digit left on, above the item.
  const int item_bits = std::bit_width(count - 1);
  const uint64_t item_mask = (uint64_t{1} << item_bits) - 1;
  const int high_bits = std::min(kCodeBits, kDigitBits * (digits.back() + 1));
  // The first pass that reads narrow entries. It cannot be pass 0, which reads the bare codes.
  size_t narrow_from = 1;
  // For a million rows an item takes 20 bits. If all digits differ, pass 1 would need 64 - 11 + 20
  // = 73 bits, which is too many, but pass 2 needs 64 - 22 + 20 = 62, so narrow_from is 2 and
  // low_bits 22.
  while (narrow_from < digits.size() && high_bits - kDigitBits * digits[narrow_from] + item_bits > kCodeBits) {
    ++narrow_from;
  }
  const int low_bits = narrow_from < digits.size() ? kDigitBits * digits[narrow_from] : 0;

  // A single pass writes straight into sorted and needs no second array.
  os::LargeArray<uint64_t> spare(digits.size() > 1 ? Entries::CountWords(count) : 0);
  uint64_t* from = words.data();
  uint64_t* to = spare.data();
  for (size_t pass = 0; pass < digits.size(); ++pass) {
    Counts& places = counts[digits[pass]];
    CountsToPlaces(std::span<uint32_t>(places));
    const int shift = kDigitBits * digits[pass];
    // Each reader answers a code, whose bits below those of this pass's digit may be gone, and its item.
    const auto read_codes = [from](size_t i) { return std::pair(from[i], static_cast<uint32_t>(i)); };
    const auto read_wide = [entries = Entries(from)](size_t i) {
      return std::pair(entries.GetCode(i), entries.GetItem(i));
    };
    // Shifting back up by low_bits puts each remaining digit where the shift of its pass expects
    // it.
    const auto read_narrow = [&, from](size_t i) {
      return std::pair(from[i] >> item_bits << low_bits, static_cast<uint32_t>(from[i] & item_mask));
    };
    const auto move = [&](auto read, auto write) {
      PlaceItems(
          ReadItems(count, read), count,
          [&](size_t, std::pair<uint64_t, uint32_t> entry) -> uint32_t& {
            return places[entry.first >> shift & kDigitMask];
          },
          [&](uint32_t place, size_t, std::pair<uint64_t, uint32_t> entry) {
            write(place, entry.first, entry.second);
          });
    };
    const auto move_from = [&](auto write) {
      if (pass == 0) return move(read_codes, write);
      if (pass >= narrow_from) return move(read_narrow, write);
      move(read_wide, write);
    };
    if (pass + 1 == digits.size()) {
      // An item is a position in rows, not a row, which is why it fits in item_bits however large
      // the row numbers are.
      move_from([&](uint32_t place, uint64_t, uint32_t item) { sorted[place] = rows[item]; });
    } else if (pass + 1 >= narrow_from) {
      // Bits above high_bits may be pushed out at the top here. All codes share them, so no pass
      // looks at them.
      move_from(
          [&, to](uint32_t place, uint64_t code, uint32_t item) { to[place] = code >> low_bits << item_bits | item; });
    } else {
      move_from([entries = Entries(to)](uint32_t place, uint64_t code, uint32_t item) mutable {
        entries.Set(place, code, item);
      });
    }
    std::swap(from, to);
  }
  return sorted;
}

RowList SortByDigits(std::span<const KeyCodes::Level> levels, TQRows rows) {
  const size_t count = rows.GetSize();
  TQ_CHECK(levels.size() == 2 && levels[0].size() == count && levels[1].size() == count, "two codes for each row");
  os::LargeArray<uint64_t> words(Entries::CountWords(count));
  // The first level takes the high half, so the second decides only between rows that tie in the
  // first.
  for (size_t i = 0; i < count; ++i) words[i] = uint64_t{levels[0][i]} << 32 | levels[1][i];
  return SortByDigits(std::move(words), count, rows);
}

}  // namespace tq
