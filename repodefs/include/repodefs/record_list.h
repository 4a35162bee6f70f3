/*
 * Puts a typed face on an array of pointers: records go in as they are and are cast back to their
 * class on the way out. Derived lists build their searches on the two protected finders.
 */
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>

#include "repodefs/record_field.h"
#include "utilkit/object_array.h"

// An array of pointers to records of one class. It never owns them, and does not check indexes.
template <class Record, class Array = TQArrayLPTQFirst>
class TQ_EXPORT TQRecordList : public Array {
 public:
  // Dereferencing gives the record pointer by value, so a loop cannot replace an element through
  // it. SetAt does that.
  class Iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = Record*;
    using difference_type = ptrdiff_t;
    using pointer = void;
    using reference = Record*;

    Iterator() = default;
    explicit Iterator(typename Array::const_iterator element) : element_(element) {}
    // The cast is not checked at run time, so each element must really be a Record.
    Record* operator*() const { return static_cast<Record*>(*element_); }
    Iterator& operator++() { return *this = Iterator(element_ + 1); }
    Iterator operator++(int) { return Iterator(element_++); }
    bool operator==(const Iterator&) const = default;

   private:
    typename Array::const_iterator element_ = nullptr;
  };
  using value_type = Record*;
  using iterator = Iterator;
  using const_iterator = Iterator;

  int32_t GetCount() const { return Array::GetSize(); }
  Record* GetAt(int32_t index) const { return static_cast<Record*>(Array::GetAt(index)); }
  void SetAt(int32_t index, Record* record) { Array::SetAt(index, record); }
  // Answers the record's index.
  int32_t Add(Record* record) { return Array::Add(record); }

  // These hide the array's own begin and end, so a range-based for loop gets Record pointers.
  Iterator begin() const { return Iterator(Array::begin()); }
  Iterator end() const { return Iterator(Array::end()); }

 protected:
  // The first or the last record whose getter gives the value, or null.
  Record* FindFirst(auto getter, const auto& value) const {
    // Null elements are skipped, so a list may have gaps.
    for (Record* record : *this) {
      if (record && (record->*getter)() == value) return record;
    }
    return nullptr;
  }
  Record* FindLast(auto getter, const auto& value) const {
    // The index is signed, so an empty list starts at -1 and ends at once. With the keys 5, 7, 5,
    // a search for 5 gives the record at index 2.
    for (int32_t index = GetCount() - 1; index >= 0; --index) {
      if (Record* record = GetAt(index); record && (record->*getter)() == value) return record;
    }
    return nullptr;
  }
};
