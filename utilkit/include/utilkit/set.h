#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>

#include "corekit/first.h"
#include "corekit/hash_map.h"

// Distinct keys, walked in the order of a TQHashMap. It never deletes what they point to.
//
// Each key has a 16-bit value beside it, which is 0 unless Restore brought another. The stored form is a count, then
// each key and value in walk order; Restore adds to what is there.
template <class Key, class Traits>
class TQ_EXPORT TQSet : public TQFirst, private TQHashMap<Key, uint16_t, Traits> {
  using Map = TQHashMap<Key, uint16_t, Traits>;

 public:
  class const_iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = Key;
    using difference_type = ptrdiff_t;
    using pointer = const Key*;
    using reference = const Key&;

    const_iterator() = default;
    explicit const_iterator(typename Map::const_iterator entry) : entry_(entry) {}
    const Key& operator*() const { return entry_->first; }
    const_iterator& operator++() { return *this = const_iterator(std::next(entry_)); }
    const_iterator operator++(int) { return const_iterator(entry_++); }
    bool operator==(const const_iterator&) const = default;

   private:
    typename Map::const_iterator entry_;
  };
  using iterator = const_iterator;
  using value_type = Key;

  TQSet() = default;
  explicit TQSet(int32_t block_size) : Map(block_size) {}

  using Map::GetCount;
  using Map::GetNextAssoc;
  using Map::GetStartPosition;
  using Map::IsEmpty;
  using Map::RemoveAll;
  using Map::RemoveKey;

  bool Lookup(const Key& key) const { return Map::Find(key) != nullptr; }
  // Answers the key's position, whether it is new or not.
  TQPosition Add(const Key& key) { return Map::AddKey(key); }

  // For both of these, null counts as an empty set.
  bool HasAll(const TQSet* other) const;
  TQSet& operator+=(const TQSet* other);
  // Keeps only the keys that the other set has too.
  TQSuccess Intersect(const TQSet& other);
  // The values do not count.
  bool operator==(const TQSet& other) const { return GetCount() == other.GetCount() && HasAll(&other); }

  const_iterator begin() const { return const_iterator(Map::begin()); }
  const_iterator end() const { return {}; }

  void Restore(TQArchiveReader& archive) override;
  void Save(TQArchiveWriter& archive) const override;
};

class TQ_EXPORT TQSetTQString : public TQSet<TQString, TQTextKey> {
  TQ_DECLARE_CLASS();

  using TQSet::TQSet;
};

class TQ_EXPORT TQSetLPTQFirst : public TQSet<TQFirst*, TQShiftedKey> {
  TQ_DECLARE_CLASS();

  using TQSet::TQSet;
};

class TQ_EXPORT TQSetULong : public TQSet<uint32_t, TQPlainKey> {
  TQ_DECLARE_CLASS();

  using TQSet::TQSet;
};

// Walks a set. The key that it has just given may be removed; any other change ends the walk.
template <class Set>
class TQSetIterator : public TQFirst {
 public:
  explicit TQSetIterator(const Set& set) : set_(&set) { Reset(); }

  void Reset() { current_ = set_->begin(); }
  bool More() const { return current_ != set_->end(); }
  // Answers the current key and moves on. Ask More first.
  const typename Set::value_type& operator()() { return *current_++; }

 private:
  const Set* set_;
  typename Set::const_iterator current_;
};

using TQIteratorSetTQString = TQSetIterator<TQSetTQString>;
using TQIteratorSetULong = TQSetIterator<TQSetULong>;
