#pragma once

#include <algorithm>
#include <cstdint>
#include <new>
#include <span>
#include <utility>

#include "corekit/first.h"
#include "corekit/string.h"
#include "os/check.h"
#include "os/large_memory.h"

// A growable array. New elements are zero, null or empty, and it never deletes what they point to. Indexes are not
// checked unless an operation says so.
template <class T>
class TQArray : public TQFirst {
 public:
  using value_type = T;
  using iterator = T*;
  using const_iterator = const T*;

  int32_t GetSize() const { return static_cast<int32_t>(elements_.size()); }
  int32_t GetUpperBound() const { return GetSize() - 1; }
  bool IsEmpty() const { return elements_.empty(); }

  // Size 0 frees the storage. Fails, changing nothing, when the size is negative or there is not enough memory.
  //
  // The array grows geometrically and always initialises, so the last two arguments have no effect.
  TQSuccess SetSize(int32_t size, int32_t /*grow_by*/ = -1, bool /*initialise*/ = true) {
    if (size < 0) return TQSuccess::Failure();
    try {
      elements_.resize(static_cast<size_t>(size));
    } catch (const std::bad_alloc&) {
      return TQSuccess::Failure();
    }
    if (size == 0) FreeExtra();
    return TQSuccess::Ok();
  }
  void RemoveAll() { SetSize(0); }
  // Takes these for its elements, in their storage.
  void Adopt(tq::os::LargeVector<T> elements) { elements_ = std::move(elements); }
  void FreeExtra() { elements_.shrink_to_fit(); }

  const T& GetAt(int32_t index) const { return elements_[static_cast<size_t>(index)]; }
  T& ElementAt(int32_t index) { return elements_[static_cast<size_t>(index)]; }
  const T& operator[](int32_t index) const { return GetAt(index); }
  T& operator[](int32_t index) { return ElementAt(index); }
  void SetAt(int32_t index, T value) { ElementAt(index) = std::move(value); }

  // Grows the array to reach the index. Fails like SetSize.
  TQSuccess SetAtGrow(int32_t index, T value) {
    if (index < 0 || !GrowTo(int64_t{index} + 1)) return TQSuccess::Failure();
    SetAt(index, std::move(value));
    return TQSuccess::Ok();
  }

  // Answers the new element's index.
  int32_t Add(T value) {
    elements_.push_back(std::move(value));
    return GetUpperBound();
  }

  // An index past the end grows the array up to it. Fails like SetSize.
  TQSuccess InsertAt(int32_t index, T value, int32_t count = 1) {
    if (!OpenGap(index, count)) return TQSuccess::Failure();
    std::fill_n(begin() + index, count, value);
    return TQSuccess::Ok();
  }
  // Answers how many elements were inserted.
  int32_t InsertAt(int32_t index, const TQArray& other) {
    tq::os::LargeVector<T> inserted = other.elements_;  // the other array may be this one
    const auto count = static_cast<int32_t>(inserted.size());
    if (count == 0 || !OpenGap(index, count)) return 0;
    std::move(inserted.begin(), inserted.end(), begin() + index);
    return count;
  }

  // The elements removed must all be there.
  void RemoveAt(int32_t index, int32_t count = 1) {
    TQ_CHECK(index >= 0 && count >= 0 && count <= GetSize() - index, "removes elements that are not there");
    const auto first = elements_.begin() + index;
    elements_.erase(first, first + count);
  }

  // These point into the storage, until the size next changes.
  std::span<T> Span() { return elements_; }
  std::span<const T> Span() const { return elements_; }
  T* begin() { return elements_.data(); }
  T* end() { return begin() + elements_.size(); }
  const T* begin() const { return elements_.data(); }
  const T* end() const { return begin() + elements_.size(); }

 protected:
  // The first equal element, or -1.
  int32_t IndexOf(const T& value) const {
    const T* found = std::find(begin(), end(), value);
    return found == end() ? -1 : static_cast<int32_t>(found - begin());
  }

 private:
  bool GrowTo(int64_t size) {
    return size <= GetSize() || (size <= INT32_MAX && SetSize(static_cast<int32_t>(size)).IsSuccess());
  }

  bool OpenGap(int32_t index, int32_t count) {
    const int32_t old_size = GetSize();
    if (index < 0 || count < 0 || !GrowTo(int64_t{std::max(index, old_size)} + count)) return false;
    if (index < old_size && count > 0) std::move_backward(begin() + index, begin() + old_size, end());
    return true;
  }

  tq::os::LargeVector<T> elements_;
};

// Stored as a count, then the strings. Restore replaces what is there.
class TQ_EXPORT TQArrayTQString : public TQArray<TQString> {
  TQ_DECLARE_CLASS();

  // The first equal string, or -1.
  int32_t Find(const TQString& text) const { return IndexOf(text); }

  void Restore(TQArchiveReader& archive) override;
  void Save(TQArchiveWriter& archive) const override;
};

class TQ_EXPORT TQArrayLPVoid : public TQArray<void*> {
  TQ_DECLARE_CLASS();

  void* GetAtOrNull(int32_t index) const { return index >= 0 && index < GetSize() ? GetAt(index) : nullptr; }
};
