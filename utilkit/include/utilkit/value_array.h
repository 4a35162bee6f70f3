#pragma once

#include <cstdint>
#include <memory>

#include "corekit/array.h"

// An array of plain values, stored as a 32-bit count and then the values as they lie in memory. Restore replaces what
// is there, and leaves the array empty when the archive fails.
template <class T>
class TQ_EXPORT TQValueArray : public TQArray<T> {
 public:
  // Ends the life of one element in place. Not for one that an array still holds: the array does that itself.
  static void DestroyElement(T* element) { std::destroy_at(element); }

  void Restore(TQArchiveReader& archive) override;
  void Save(TQArchiveWriter& archive) const override;
};

// Walks an array, which must keep its size meanwhile. A null array counts as empty.
template <class T>
class TQArrayIterator : public TQFirst {
 public:
  TQArrayIterator() = default;
  explicit TQArrayIterator(const TQArray<T>* array) { Init(array); }

  void Init(const TQArray<T>* array) {
    current_ = array ? array->begin() : nullptr;
    end_ = array ? array->end() : nullptr;
  }
  bool More() const { return current_ < end_; }
  // Answers the current element and moves on. Ask More first.
  T operator++(int) { return *current_++; }

 private:
  const T* current_ = nullptr;
  const T* end_ = nullptr;
};

class TQ_EXPORT TQArrayULong : public TQValueArray<uint32_t> {
  TQ_DECLARE_CLASS();

  bool Find(uint32_t value) const { return FindIndex(value) >= 0; }
  // The first equal element, or -1.
  int32_t FindIndex(uint32_t value) const { return IndexOf(value); }

  bool operator==(const TQArrayULong& other) const;
  TQArrayULong& operator+=(const TQArrayULong& other);

  // Ascending. Compare is the same order for TQQuickSort.
  void Sort();
  static int Compare(const void* first, const void* second);
};

using TQIteratorArrayULong = TQArrayIterator<uint32_t>;

class TQ_EXPORT TQArraySLong : public TQValueArray<int32_t> {
  TQ_DECLARE_CLASS();
};

class TQ_EXPORT TQArrayUShort : public TQValueArray<uint16_t> {
  TQ_DECLARE_CLASS();
};

class TQ_EXPORT TQArrayUByte : public TQValueArray<uint8_t> {
  TQ_DECLARE_CLASS();
};

class TQ_EXPORT TQArrayDouble : public TQValueArray<double> {
  TQ_DECLARE_CLASS();
};
