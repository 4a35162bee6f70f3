#include "operators/row_groups.h"

#include <array>
#include <bit>
#include <cstring>
#include <numeric>
#include <utility>

#include "operators/comparison_sort.h"
#include "operators/counting_placement.h"
#include "operators/domain_keys.h"

namespace tq {

RowList ListRows(TQRows rows) {
  RowList list(rows.GetSize());
  rows.ForEach([&](size_t position, uint32_t row) { list[position] = row; });
  return list;
}

namespace {

// How many codes lie from the least of them to the greatest: 0 for none.
struct CodeRange {
  explicit CodeRange(std::span<const uint32_t> codes) {
    // Four bounds of their own, so that the comparisons of neighbours need not wait for each other.
    Bounds lane0;
    Bounds lane1;
    Bounds lane2;
    Bounds lane3;
    const size_t whole = codes.size() - codes.size() % 4;
    for (size_t i = 0; i < whole; i += 4) {
      lane0.Take(codes[i]);
      lane1.Take(codes[i + 1]);
      lane2.Take(codes[i + 2]);
      lane3.Take(codes[i + 3]);
    }
    for (const uint32_t code : codes.subspan(whole)) lane0.Take(code);
    // With fewer than four codes the other lanes took none, and their bounds are no codes.
    if (whole > 0) {
      for (const Bounds& lane : {lane1, lane2, lane3}) {
        lane0.Take(lane.least);
        lane0.Take(lane.greatest);
      }
    }
    least = lane0.least;
    count = codes.empty() ? 0 : size_t{lane0.greatest} - least + 1;
  }

  // Whether they are few enough to be counted, each with room of its own.
  bool CanBeCounted(size_t row_count) const {
    return count > 0 && count <= RowMatches::kMostCodesPerRowForCounting * row_count;
  }

  uint32_t least = UINT32_MAX;
  size_t count = 0;

 private:
  struct Bounds {
    void Take(uint32_t code) {
      least = std::min(least, code);
      greatest = std::max(greatest, code);
    }

    uint32_t least = UINT32_MAX;
    uint32_t greatest = 0;
  };
};

// A stable sort of the rows by one level of codes, in one counting pass. False, with nothing done, where the codes
// spread too widely for that.
bool SortByCounting(std::span<const KeyCodes::Level> levels, TQRows rows, RowList& sorted) {
  if (levels.size() != 1) return false;
  const std::span<const uint32_t> codes = levels.front();
  const CodeRange range(codes);
  if (!range.CanBeCounted(codes.size())) return false;
  const uint32_t least = range.least;
  // How many rows have each code, and then where the next of them goes.
  RowList places(range.count);
  sorted.resize(codes.size());
  PlaceByCounting(
      std::span(places), rows, [&](size_t i, uint32_t) { return codes[i] - least; },
      [&](uint32_t place, size_t, uint32_t row) { sorted[place] = row; });
  return true;
}

// The same order for a key of indexed texts, placed by the indexes of their strings with no codes between.
bool SortByIndexes(std::span<const TQRowSortKey> keys, TQRows rows, RowList& sorted) {
  if (keys.size() != 1 || rows.IsList() || rows.GetSize() == 0) return false;
  const uint32_t first = rows[0];
  const size_t count = rows.GetSize();
  const std::optional<DomainKeys> texts = DomainKeys::Of(*keys.front().column, first + count);
  if (!texts || texts->GetLimit() > RowMatches::kMostCodesPerRowForCounting * count) return false;
  const std::span<const uint32_t> ranks = texts->GetRanks();
  return texts->VisitIndexes([&](auto all_indexes) {
    const auto indexes = all_indexes.subspan(first, count);
    // How many rows have each index, and then where the next of them goes.
    RowList places(texts->GetLimit());
    const auto items = ReadItems(count, [&](size_t i) { return uint32_t{indexes[i]}; });
    const auto counter_of = [&](size_t, uint32_t index) -> uint32_t& { return places[index]; };
    CountItems(items, counter_of);
    if (std::any_of(places.begin() + std::ssize(ranks), places.end(),
                    [](uint32_t rows_of_index) { return rows_of_index > 0; })) {
      return false;
    }
    std::vector<uint32_t> by_rank(ranks.size());
    for (uint32_t index = 0; index < ranks.size(); ++index) by_rank[ranks[index]] = index;
    if (keys.front().direction != TQSortKey::kAscending) std::ranges::reverse(by_rank);
    uint32_t place = 0;
    for (const uint32_t index : by_rank) place += std::exchange(places[index], place);
    TQ_CHECK(place == count, "the counts of the indexes do not add up to the rows");
    sorted.resize(count);
    PlaceItems(items, count, counter_of,
               [&](uint32_t position, size_t i, uint32_t) { sorted[position] = first + static_cast<uint32_t>(i); });
    return true;
  });
}

// A code of 64 bits and its item, in twelve bytes, one after another in an array of words.
class Entries {
 public:
  static constexpr size_t kBytes = sizeof(uint64_t) + sizeof(uint32_t);

  static size_t CountWords(size_t entries) { return (entries * kBytes + sizeof(uint64_t) - 1) / sizeof(uint64_t); }

  explicit Entries(uint64_t* words) : bytes_(reinterpret_cast<char*>(words)) {}

  uint64_t GetCode(size_t i) const {
    uint64_t code = 0;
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

// A stable sort by codes of 64 bits, from their last 11-bit digit to their first. Where most codes differ, as prices
// do, that takes fewer steps than splitting the rows into groups. A digit that all codes share costs no pass. The codes
// are given in the first words of an array with room for as many entries: the first pass moves them, with their items,
// into a second such array, and the passes after it take turns at the two, so that the codes need no array of their
// own; the last places the rows themselves. Once the bits of the digits that are left and an item fit in one word, the
// entries narrow to that word, in the first words of each array, and the passes move two thirds of the bytes. Where the
// second pass already writes them so, as with a million prices, the rest of the first array is never written, nor
// takes memory.
RowList SortByDigits(os::LargeArray<uint64_t> words, size_t count, TQRows rows) {
  constexpr int kDigitBits = 11;
  constexpr int kCodeBits = 64;
  constexpr int kDigits = (kCodeBits + kDigitBits - 1) / kDigitBits;
  constexpr uint64_t kDigitMask = (uint64_t{1} << kDigitBits) - 1;
  using Counts = std::array<uint32_t, size_t{1} << kDigitBits>;

  const std::span<const uint64_t> codes(words.data(), count);
  std::vector<Counts> counts(kDigits);
  for (const uint64_t code : codes) {
    for (int digit = 0; digit < kDigits; ++digit) ++counts[digit][code >> (kDigitBits * digit) & kDigitMask];
  }
  std::vector<int> digits;  // those in which some codes differ
  for (int digit = 0; digit < kDigits; ++digit) {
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
  size_t narrow_from = 1;
  while (narrow_from < digits.size() && high_bits - kDigitBits * digits[narrow_from] + item_bits > kCodeBits) {
    ++narrow_from;
  }
  const int low_bits = narrow_from < digits.size() ? kDigitBits * digits[narrow_from] : 0;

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
      move_from([&](uint32_t place, uint64_t, uint32_t item) { sorted[place] = rows[item]; });
    } else if (pass + 1 >= narrow_from) {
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

// The same for two levels of codes that every row has, taken as one code of 64 bits.
RowList SortByDigits(std::span<const KeyCodes::Level> levels, TQRows rows) {
  const size_t count = rows.GetSize();
  os::LargeArray<uint64_t> words(Entries::CountWords(count));
  for (size_t i = 0; i < count; ++i) words[i] = uint64_t{levels[0][i]} << 32 | levels[1][i];
  return SortByDigits(std::move(words), count, rows);
}

}  // namespace

RowList SortRows(TQRows rows, std::span<const TQRowSortKey> keys, size_t presorted) {
  if (presorted >= keys.size()) return ListRows(rows);
  if (rows.GetSize() <= kMostRowsForInsertion) {
    RowList list = ListRows(rows);
    TQSortRowsByComparison(list, keys, presorted);
    return list;
  }
  if (RowList sorted; presorted == 0 && SortByIndexes(keys, rows, sorted)) return sorted;
  // A key whose codes take two levels goes by its digits from enough rows on: straight from its cells where it can.
  const bool is_for_digits = presorted == 0 && rows.GetSize() >= RowMatches::kFewestRowsForDigits;
  if (is_for_digits && keys.size() == 1) {
    const size_t count = rows.GetSize();
    if (os::LargeArray<uint64_t> codes = ReadWideCodes(keys.front(), rows, Entries::CountWords(count));
        !codes.empty()) {
      return SortByDigits(std::move(codes), count, rows);
    }
  }
  const KeyCodes codes(keys.subspan(presorted), rows);
  if (RowList sorted; presorted == 0 && SortByCounting(codes.GetLevels(), rows, sorted)) return sorted;
  if (is_for_digits && codes.GetLevels().size() == 2) return SortByDigits(codes.GetLevels(), rows);
  SortedItems sorted = presorted == 0 ? RadixSort(codes, rows.GetSize())
                                      : RadixSortRuns(codes, FindRunLasts(rows, keys.first(presorted)));
  for (uint32_t& item : sorted.items) item = rows[item];
  return std::move(sorted.items);
}

bool AreRowsSorted(TQRows rows, std::span<const TQRowSortKey> keys) {
  const KeyCodes codes(keys, rows);
  for (size_t position = 1; position < rows.GetSize(); ++position) {
    if (codes.IsBefore(position, position - 1)) return false;
  }
  return true;
}

SortedItems GroupRows(int32_t row_count, std::span<const TQRowSortKey> keys) {
  const TQRows rows = TQRows::Range(0, row_count);
  return RadixSort(KeyCodes(keys, rows), rows.GetSize());
}

RowList FindRunLasts(TQRows rows, std::span<const TQRowSortKey> keys) {
  RowList lasts;
  ForEachSlice(rows, [&](size_t first, TQRows slice) {
    // The last row of a slice has its neighbour in the next.
    const TQRows neighbours = rows.Slice(first, slice.GetSize() + 1);
    const KeyCodes codes(keys, neighbours);
    std::array<bool, kRowsPerSlice> is_last{};
    for (const KeyCodes::Level& level : codes.GetLevels()) {
      for (size_t i = 0; i + 1 < level.size(); ++i) is_last[i] |= level[i] != level[i + 1];
    }
    if (neighbours.GetSize() == slice.GetSize()) is_last[slice.GetSize() - 1] = true;
    for (size_t i = 0; i < slice.GetSize(); ++i) {
      if (is_last[i]) lasts.push_back(static_cast<uint32_t>(first + i));
    }
  });
  return lasts;
}

std::optional<TextRuns> TextRuns::Find(RowSpan view_rows, const DomainKeys& texts) {
  const size_t row_count = view_rows.size();
  const size_t string_count = texts.GetRanks().size();
  TextRuns found{{}, std::vector<uint32_t>(string_count, kNoRun)};
  const bool is_sorted = texts.VisitIndexes([&](auto indexes) {
    if (indexes.size() < row_count) return false;
    // Where the run that starts at a position ends, and how many of its rows came after a later row of the base.
    const auto end_run = [rows = view_rows.data(), indexes = indexes.data(), row_count](size_t position) {
      const uint32_t index = indexes[rows[position]];
      uint32_t previous = rows[position];
      uint32_t falls = 0;
      for (++position; position < row_count; ++position) {
        const uint32_t row = rows[position];
        if (row >= row_count || indexes[row] != index) break;
        falls += row <= previous;
        previous = row;
      }
      return std::pair(position, falls);
    };
    for (size_t position = 0; position < row_count;) {
      // A text that has had its run, or none of the domain's, cannot start one.
      const uint32_t row = view_rows[position];
      if (row >= row_count || indexes[row] >= string_count || found.runs[indexes[row]] != kNoRun) return false;
      found.runs[indexes[row]] = static_cast<uint32_t>(found.lasts.size());
      const auto [end, falls] = end_run(position);
      if (falls > 0) return false;
      found.lasts.push_back(static_cast<uint32_t>(end - 1));
      position = end;
    }
    return true;
  });
  if (!is_sorted) return std::nullopt;
  return found;
}

// Both frames are sorted as one. That sort is stable, so in each group the rows of the first frame come first.
RowMatches::RowMatches(const ColumnPairs& pairs, TQRows first_rows, TQRows second_rows,
                       size_t fewest_codes_for_buckets) {
  const KeyCodes codes(pairs, first_rows, second_rows);
  if (codes.GetLevels().size() == 1 &&
      MatchByCounting(codes.GetLevels().front(), first_rows, second_rows, fewest_codes_for_buckets)) {
    return;
  }

  const size_t first_size = first_rows.GetSize();
  SortedItems sorted = RadixSort(codes, first_size + second_rows.GetSize());
  sorted.ForEachGroup([&](RowSpan items) {
    const auto in_first = std::ranges::count_if(items, [&](uint32_t item) { return item < first_size; });
    matches_.push_back({static_cast<uint32_t>(in_first), static_cast<uint32_t>(std::ssize(items) - in_first)});
  });
  first_rows_.reserve(first_size);
  second_rows_.reserve(second_rows.GetSize());
  for (const uint32_t item : sorted.items) {
    if (item < first_size) {
      first_rows_.push_back(first_rows[item]);
    } else {
      second_rows_.push_back(second_rows[item - first_size]);
    }
  }
}

// Keeps the counts of each code that some row has as its match, and turns them into the places of its rows on each
// side, the first of them at next.
void RowMatches::TakeCounts(std::span<Match> counts, Match next) {
  for (Match& count : counts) {
    if (count.first_count == 0 && count.second_count == 0) continue;
    matches_.push_back(count);
    count = next;
    next.first_count += matches_.back().first_count;
    next.second_count += matches_.back().second_count;
  }
}

// The same order as the sort's, in one stable counting pass over each side.
bool RowMatches::MatchByCounting(std::span<const uint32_t> codes, TQRows first_rows, TQRows second_rows,
                                 size_t fewest_codes_for_buckets) {
  const CodeRange range(codes);
  if (!range.CanBeCounted(codes.size())) return false;
  const uint32_t least = range.least;
  if (range.count >= fewest_codes_for_buckets) {
    MatchInBuckets(codes, least, range.count, first_rows, second_rows);
    return true;
  }

  // First how many rows of each side have each code, then where the next of them goes.
  os::LargeVector<Match> counts(range.count);
  const RowSpan first_codes = codes.first(first_rows.GetSize());
  const RowSpan second_codes = codes.subspan(first_rows.GetSize());
  // The counters of the codes some rows ahead are asked for early, since they lie all over when the codes are many.
  const auto count_of = [&](RowSpan side_codes, size_t i) -> Match& {
    if (i + kRowsAhead < side_codes.size()) __builtin_prefetch(&counts[side_codes[i + kRowsAhead] - least]);
    return counts[side_codes[i] - least];
  };
  const auto first_counter = [&](size_t i, uint32_t) -> uint32_t& { return count_of(first_codes, i).first_count; };
  const auto second_counter = [&](size_t i, uint32_t) -> uint32_t& { return count_of(second_codes, i).second_count; };
  CountItems(first_rows, first_counter);
  CountItems(second_rows, second_counter);
  TakeCounts(counts, {0, 0});
  first_rows_.resize(first_codes.size());
  second_rows_.resize(second_codes.size());
  PlaceItems(first_rows, first_rows_.size(), first_counter,
             [&](uint32_t place, size_t, uint32_t row) { first_rows_[place] = row; });
  PlaceItems(second_rows, second_rows_.size(), second_counter,
             [&](uint32_t place, size_t, uint32_t row) { second_rows_[place] = row; });
  return true;
}

namespace {

// How a range of codes is split: the high bits of a code, from the least, name its bucket, and the low bits its place
// in the bucket.
struct BucketBits {
  // The next place of each bucket, and the line of each of the two arrays that the split is writing for it, then stay
  // in the first-level cache: that was faster than half or twice as many buckets.
  static constexpr int kMostBucketBits = 8;
  // As many as a bucket's codes are kept in.
  static constexpr int kMostLowBits = 16;

  explicit BucketBits(size_t code_count) {
    const int all = std::bit_width(code_count - 1);
    bucket = std::max(std::min(kMostBucketBits, all / 2), all - kMostLowBits);
    low = all - bucket;
  }

  int bucket = 0;
  int low = 0;
};

}  // namespace

// The same order as the one counting pass: each side's rows go to their buckets in the order in which they were given,
// and each bucket is then counted and placed as that pass would.
void RowMatches::MatchInBuckets(std::span<const uint32_t> codes, uint32_t least, size_t code_count, TQRows first_rows,
                                TQRows second_rows) {
  const BucketBits bits(code_count);
  const size_t bucket_count = ((code_count - 1) >> bits.low) + 1;
  const uint32_t low_mask = (uint32_t{1} << bits.low) - 1;
  // For each row, in the place it has in its bucket, the low bits of its code.
  os::LargeArray<uint16_t> all_lows(codes.size());
  uint16_t* const first_lows = all_lows.data();
  uint16_t* const second_lows = first_lows + first_rows.GetSize();

  // Answers where each bucket starts, and one more for where the last ends.
  const auto split = [&](RowSpan side_codes, TQRows rows, RowList& placed, uint16_t* lows) {
    std::vector<uint32_t> next(bucket_count);
    placed.resize(side_codes.size());
    PlaceByCounting(
        std::span(next), rows, [&](size_t i, uint32_t) { return (side_codes[i] - least) >> bits.low; },
        [&](uint32_t place, size_t i, uint32_t row) {
          placed[place] = row;
          lows[place] = static_cast<uint16_t>((side_codes[i] - least) & low_mask);
        });
    // Each bucket now ends where the next starts.
    next.insert(next.begin(), 0);
    return next;
  };
  const std::vector<uint32_t> first_starts =
      split(codes.first(first_rows.GetSize()), first_rows, first_rows_, first_lows);
  const std::vector<uint32_t> second_starts =
      split(codes.subspan(first_rows.GetSize()), second_rows, second_rows_, second_lows);

  // For each code of a bucket, first how many rows of each side have it, then where the next of them goes.
  std::vector<Match> counts(size_t{1} << bits.low);
  RowList bucket_rows;
  // The low bits of a side's codes in a bucket, and the counter of each in counts.
  const auto lows_of = [](const uint16_t* lows, uint32_t start, uint32_t end) {
    return ReadItems(end - start, [lows = lows + start](size_t i) { return lows[i]; });
  };
  const auto counter_in = [&](uint32_t Match::*side) {
    return [&counts, side](size_t, uint16_t low) -> uint32_t& { return counts[low].*side; };
  };
  const auto place = [&](RowList& placed, const uint16_t* lows, uint32_t start, uint32_t end, uint32_t Match::*side) {
    bucket_rows.assign(placed.begin() + start, placed.begin() + end);
    PlaceItems(lows_of(lows, start, end), end, counter_in(side),
               [&](uint32_t position, size_t i, uint16_t) { placed[position] = bucket_rows[i]; });
  };
  for (size_t bucket = 0; bucket < bucket_count; ++bucket) {
    const uint32_t first_start = first_starts[bucket];
    const uint32_t first_end = first_starts[bucket + 1];
    const uint32_t second_start = second_starts[bucket];
    const uint32_t second_end = second_starts[bucket + 1];
    const std::span<Match> bucket_counts =
        std::span(counts).first(std::min(counts.size(), code_count - (bucket << bits.low)));
    std::ranges::fill(bucket_counts, Match{0, 0});
    CountItems(lows_of(first_lows, first_start, first_end), counter_in(&Match::first_count));
    CountItems(lows_of(second_lows, second_start, second_end), counter_in(&Match::second_count));
    TakeCounts(bucket_counts, {first_start, second_start});
    place(first_rows_, first_lows, first_start, first_end, &Match::first_count);
    place(second_rows_, second_lows, second_start, second_end, &Match::second_count);
  }
}

}  // namespace tq
