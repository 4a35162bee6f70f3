#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

// The rows to read in one go: a range, or a list in any order and with any repeats. A list is borrowed.
class TQRows {
 public:
  static TQRows Range(int32_t first, int32_t count) {
    return {nullptr, static_cast<uint32_t>(first), count > 0 ? static_cast<size_t>(count) : 0};
  }
  static TQRows List(std::span<const uint32_t> rows) { return {rows.data(), 0, rows.size()}; }

  size_t GetSize() const { return size_; }
  // A list may lead anywhere; a range reads its rows one after another.
  bool IsList() const { return list_ != nullptr; }
  uint32_t operator[](size_t position) const { return list_ ? list_[position] : first_ + Narrow(position); }

  // At most `size` of them, from a position that is not beyond the end.
  TQRows Slice(size_t position, size_t size) const {
    const size_t left = size_ - position;
    return {list_ ? list_ + position : nullptr, first_ + Narrow(position), size < left ? size : left};
  }

  // Calls visit(position, row) for each.
  template <class Visit>
  void ForEach(Visit visit) const {
    if (list_) {
      for (size_t position = 0; position < size_; ++position) visit(position, list_[position]);
    } else {
      for (size_t position = 0; position < size_; ++position) visit(position, first_ + Narrow(position));
    }
  }

 private:
  TQRows(const uint32_t* list, uint32_t first, size_t size) : list_(list), first_(first), size_(size) {}
  static uint32_t Narrow(size_t position) { return static_cast<uint32_t>(position); }

  const uint32_t* list_;
  uint32_t first_;
  size_t size_;
};
