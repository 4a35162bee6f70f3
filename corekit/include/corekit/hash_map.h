#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "corekit/node_pool.h"
#include "corekit/string.h"
#include "os/large_memory.h"

// A map's traits give two hashes of a key. HashKey picks the bucket, and with it the order of a walk, which stored
// documents depend on. IndexHash only has to tell keys apart.

// Integers and pointers, without their lowest kShift bits.
template <int kShift>
struct TQ_EXPORT TQWordKey {
  template <class Key>
  static uint64_t IndexHash(Key key) {
    if constexpr (std::is_pointer_v<Key>) {
      return reinterpret_cast<uintptr_t>(key);
    } else {
      return key;
    }
  }
  template <class Key>
  static uint32_t HashKey(Key key) {
    return static_cast<uint32_t>(IndexHash(key) >> kShift);
  }
};
using TQPlainKey = TQWordKey<0>;
using TQShiftedKey = TQWordKey<4>;

// Texts, compared exactly.
struct TQ_EXPORT TQTextKey {
  static uint64_t IndexHash(const TQString& key) { return std::hash<std::string_view>()(key.View()); }
  static uint32_t HashKey(const char* key) {
    uint16_t hash = 0;
    for (; *key; ++key) hash = static_cast<uint16_t>(hash * 33 + static_cast<unsigned char>(*key));
    return hash;
  }
};

// A hash map with a fixed walk order: bucket by bucket, and within a bucket from the newest entry to the oldest. The
// buckets serve the walk alone; keys are found through an index that grows with the map.
//
// It never deletes what its keys and values point to. A reference to a value is good until its entry is removed.
template <class Key, class Value, class Traits>
class TQHashMap {
 public:
  using key_type = Key;
  using mapped_type = Value;
  using value_type = std::pair<const Key, Value>;

 private:
  struct Node {
    value_type entry;
    Node* next = nullptr;
    Node* previous = nullptr;
    uint16_t bucket = 0;
  };

 public:
  template <class Entry>
  class Iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = TQHashMap::value_type;
    using difference_type = ptrdiff_t;
    using pointer = Entry*;
    using reference = Entry&;

    Iterator() = default;
    Iterator(const TQHashMap* map, Node* node) : map_(map), node_(node) {}
    Entry& operator*() const { return node_->entry; }
    Entry* operator->() const { return &node_->entry; }
    Iterator& operator++() { return *this = Iterator(map_, map_->After(node_)); }
    Iterator operator++(int) { return Iterator(map_, std::exchange(node_, map_->After(node_))); }
    bool operator==(const Iterator& other) const { return node_ == other.node_; }

   private:
    const TQHashMap* map_ = nullptr;
    Node* node_ = nullptr;
  };
  using iterator = Iterator<value_type>;
  using const_iterator = Iterator<const value_type>;

  TQHashMap() : TQHashMap(TQNodePool<Node>::kDefaultBlockSize) {}
  explicit TQHashMap(int32_t block_size) : pool_(block_size) {}
  ~TQHashMap() { RemoveAll(); }

  int32_t GetCount() const { return count_; }
  bool IsEmpty() const { return count_ == 0; }

  // Null when the key is absent.
  Value* Find(const Key& key) { return ValueOf(FindNode(key)); }
  const Value* Find(const Key& key) const { return ValueOf(FindNode(key)); }

  // Leaves the value alone when the key is absent.
  bool Lookup(const Key& key, Value& value) const {
    const Value* found = Find(key);
    if (found) value = *found;
    return found != nullptr;
  }

  // An absent key is added with the value 0.
  Value& operator[](const Key& key) { return FindOrAddNode(key)->entry.second; }
  void SetAt(const Key& key, Value value) { (*this)[key] = std::move(value); }

  bool RemoveKey(const Key& key) {
    if (IsEmpty()) return false;
    const size_t place = FindPlace(key, IndexHashOf(key));
    Node* node = index_[place].node;
    if (!node) return false;
    FreePlace(place);
    (node->previous ? node->previous->next : buckets_[node->bucket]) = node->next;
    if (node->next) node->next->previous = node->previous;
    pool_.Destroy(node);
    --count_;
    return true;
  }

  void RemoveAll() {
    for (Node* node = FirstFrom(0); node;) pool_.Destroy(std::exchange(node, After(node)));
    pool_.FreeBlocks();
    buckets_.clear();
    index_ = Index();
    count_ = 0;
  }

  // The entry that GetNextAssoc has just given may be removed; any other change ends the walk.
  TQPosition GetStartPosition() const { return IsEmpty() ? nullptr : BeforeStart(); }
  void GetNextAssoc(TQPosition& position, Key& key, Value& value) const {
    Node* node = position == BeforeStart() ? FirstFrom(0) : reinterpret_cast<Node*>(position);
    position = node ? reinterpret_cast<TQPosition>(After(node)) : nullptr;
    if (!node) return;
    key = node->entry.first;
    value = node->entry.second;
  }

  iterator begin() { return {this, FirstFrom(0)}; }
  iterator end() { return {}; }
  const_iterator begin() const { return {this, FirstFrom(0)}; }
  const_iterator end() const { return {}; }

  static uint32_t HashKey(const Key& key) { return Traits::HashKey(key); }
  uint16_t GetHashTableSize() const { return bucket_count_; }

  // Changes the number of buckets, and so the order of a walk. It does nothing for speed.
  void InitHashTable(uint16_t bucket_count) {
    if (bucket_count == 0) return;
    bucket_count_ = bucket_count;
    buckets_.assign(bucket_count_, nullptr);
    for (const Slot& slot : index_) {
      if (slot.node) LinkIntoBucket(slot.node);
    }
  }

 protected:
  // The position of the key's entry, which is added when it is absent.
  TQPosition AddKey(const Key& key) { return reinterpret_cast<TQPosition>(FindOrAddNode(key)); }

 private:
  // The index is open-addressed. With the hashes in it, neither a search nor growth has to visit other keys' nodes.
  struct Slot {
    Node* node = nullptr;  // null in a free slot
    uint64_t hash = 0;
  };
  using Index = tq::os::LargeVector<Slot>;

  static constexpr uint16_t kDefaultBucketCount = 17;
  static constexpr size_t kSmallestIndex = 8;

  static TQPosition BeforeStart() { return reinterpret_cast<TQPosition>(intptr_t{-1}); }
  static Value* ValueOf(Node* node) { return node ? &node->entry.second : nullptr; }

  // Fibonacci hashing: the top bits of the product depend on every bit of the hash.
  static uint64_t IndexHashOf(const Key& key) {
    constexpr uint64_t kGoldenRatio = 0x9E3779B97F4A7C15;
    return Traits::IndexHash(key) * kGoldenRatio;
  }
  size_t HomeOf(uint64_t hash) const { return hash >> (std::countl_zero(index_.size()) + 1); }
  size_t Wrap(size_t place) const { return place & (index_.size() - 1); }

  // Of the key's slot, or of the free one where it belongs.
  size_t FindPlace(const Key& key, uint64_t hash) const {
    for (size_t place = HomeOf(hash);; place = Wrap(place + 1)) {
      const Slot& slot = index_[place];
      if (!slot.node || (slot.hash == hash && slot.node->entry.first == key)) return place;
    }
  }

  // Moves up the later slots whose search would otherwise end at the gap.
  void FreePlace(size_t gap) {
    for (size_t place = Wrap(gap + 1); index_[place].node; place = Wrap(place + 1)) {
      if (Wrap(place - HomeOf(index_[place].hash)) < Wrap(place - gap)) continue;
      index_[gap] = index_[place];
      gap = place;
    }
    index_[gap] = Slot();
  }

  Node* FindNode(const Key& key) const { return IsEmpty() ? nullptr : index_[FindPlace(key, IndexHashOf(key))].node; }

  Node* FindOrAddNode(const Key& key) {
    if (4 * static_cast<size_t>(count_) >= 3 * index_.size()) GrowIndex();
    const uint64_t hash = IndexHashOf(key);
    Slot& slot = index_[FindPlace(key, hash)];
    if (slot.node) return slot.node;
    buckets_.resize(bucket_count_);
    slot = {pool_.Create(value_type(key, Value())), hash};
    LinkIntoBucket(slot.node);
    ++count_;
    return slot.node;
  }

  void GrowIndex() {
    const Index old_index = std::exchange(index_, Index(std::max(2 * index_.size(), kSmallestIndex)));
    for (const Slot& slot : old_index) {
      if (!slot.node) continue;
      size_t place = HomeOf(slot.hash);
      while (index_[place].node) place = Wrap(place + 1);
      index_[place] = slot;
    }
  }

  void LinkIntoBucket(Node* node) {
    node->bucket = static_cast<uint16_t>(HashKey(node->entry.first)) % bucket_count_;
    node->previous = nullptr;
    node->next = std::exchange(buckets_[node->bucket], node);
    if (node->next) node->next->previous = node;
  }

  Node* FirstFrom(size_t bucket) const {
    while (bucket < buckets_.size() && !buckets_[bucket]) ++bucket;
    return bucket < buckets_.size() ? buckets_[bucket] : nullptr;
  }
  Node* After(const Node* node) const { return node->next ? node->next : FirstFrom(node->bucket + 1); }

  TQNodePool<Node> pool_;
  std::vector<Node*> buckets_;  // empty until the first entry
  Index index_;                 // its size is a power of two, and it is at most three quarters full
  int32_t count_ = 0;
  uint16_t bucket_count_ = kDefaultBucketCount;
};
