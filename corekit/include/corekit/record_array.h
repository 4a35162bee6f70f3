#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "corekit/first.h"

// A growable array of records whose size and life cycle are only known at run time. Records move as plain bytes, and
// indexes are not checked.
class TQ_EXPORT TQRecordArray : public TQFirst {
 public:
  using Construct = void (*)(void* record);
  using Destruct = void (*)(void* record);
  using Copy = void (*)(void* destination, const void* source);

  // Any function may be null: a new record is then all zero, needs no destruction, or is copied as bytes.
  TQRecordArray(int32_t record_size, Construct construct, Destruct destruct, Copy copy);
  TQRecordArray(const TQRecordArray&) = delete;
  TQRecordArray& operator=(const TQRecordArray&) = delete;
  ~TQRecordArray() override { RemoveAt(0, GetSize()); }

  int32_t GetSize() const { return static_cast<int32_t>(bytes_.size() / record_size_); }
  // As in TQArray, the growth step has no effect.
  void SetSize(int32_t size, int32_t grow_by = -1);
  void FreeExtra() { bytes_.shrink_to_fit(); }

  void* GetAt(int32_t index) { return bytes_.data() + BytesOf(index); }
  const void* GetAt(int32_t index) const { return bytes_.data() + BytesOf(index); }
  void SetAt(int32_t index, const void* record);

  // What these copy from must lie outside this array, which may move.
  void SetAtGrow(int32_t index, const void* record);
  void InsertAt(int32_t index, const void* record, int32_t count = 1);
  void InsertAt(int32_t index, const TQRecordArray& other);

  void RemoveAt(int32_t index, int32_t count = 1);

 private:
  size_t BytesOf(int32_t count) const { return static_cast<size_t>(count) * record_size_; }
  void InsertNewRecords(int32_t index, int32_t count);

  size_t record_size_;
  Construct construct_;
  Destruct destruct_;
  Copy copy_;
  std::vector<std::byte> bytes_;
};
