#pragma once

#include <cstddef>
#include <numeric>
#include <span>

#include "os/check.h"

// A stable placement of items by small whole keys, in three steps: count the items of each key, turn the counts into
// the first place of each key, and place each item at the next place of its key. The steps are apart, because some
// callers count several keys at once or give the keys' places an order of their own. What varies (how the items are
// read, what a key is, what is written where) is given as inline callables, so that each caller's loops compile as if
// written out by hand.
namespace tq {

// Items that read(i) answers, for i from 0 to size - 1. TQRows offers the same two calls.
template <class Read>
class ReadItems {
 public:
  ReadItems(size_t size, Read read) : size_(size), read_(read) {}

  size_t GetSize() const { return size_; }
  // Calls visit(i, item) for each item, in order.
  template <class Visit>
  void ForEach(Visit visit) const {
    for (size_t i = 0; i < size_; ++i) visit(i, read_(i));
  }

 private:
  size_t size_;
  Read read_;
};

// Adds one to the counter that counter_of(i, item) answers, by reference, for each item.
template <class Items, class CounterOf>
void CountItems(const Items& items, CounterOf counter_of) {
  items.ForEach([&](size_t i, const auto& item) { ++counter_of(i, item); });
}

// Turns each count into the place of the first of its items, the first of all at first. Answers where the last ends.
template <class Count>
Count CountsToPlaces(std::span<Count> counts, Count first = 0) {
  if (counts.empty()) return first;
  const Count last = counts.back();
  std::exclusive_scan(counts.begin(), counts.end(), counts.begin(), first);
  return counts.back() + last;
}

// Calls place(position, i, item) for each item in order, with the place that counter_of(i, item) holds, which then
// moves on by one: items of the same counter keep their order. Each place lies below end.
template <class Items, class CounterOf, class Place>
void PlaceItems(const Items& items, size_t end, CounterOf counter_of, Place place) {
  items.ForEach([&](size_t i, const auto& item) {
    auto& next = counter_of(i, item);
    TQ_CHECK(next < end, "the counts of the items' keys do not cover them");
    place(next++, i, item);
  });
}

// All three steps, for items whose keys key_of(i, item) lie below the number of the counters, which start at 0. The
// items' places run from 0 to their number; after it each counter holds where the items of its key end.
template <class Count, class Items, class KeyOf, class Place>
void PlaceByCounting(std::span<Count> counters, const Items& items, KeyOf key_of, Place place) {
  const auto counter_of = [&](size_t i, const auto& item) -> Count& {
    const size_t key = key_of(i, item);
    TQ_CHECK(key < counters.size(), "a key beyond the counters");
    return counters[key];
  };
  CountItems(items, counter_of);
  const Count end = CountsToPlaces(counters);
  TQ_CHECK(end == items.GetSize(), "the counts do not add up to the items");
  PlaceItems(items, end, counter_of, place);
}

}  // namespace tq
