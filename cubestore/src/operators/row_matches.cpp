#include <algorithm>
#include <bit>
#include <vector>

#include "operators/counting_placement.h"
#include "operators/counting_sorts.h"
#include "operators/row_groups.h"

namespace tq {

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
