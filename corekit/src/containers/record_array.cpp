/*
 * An array of records whose size is known at run time, kept as one run of bytes, with optional
 * callbacks to construct, destruct and copy. Growth and removal shift records as raw bytes without
 * those callbacks, so a record must bear being moved in memory.
 */
#include "corekit/record_array.h"

#include <algorithm>
#include <cstring>

TQRecordArray::TQRecordArray(int32_t record_size, Construct construct, Destruct destruct, Copy copy)
    : record_size_(std::max(record_size, 1)), construct_(construct), destruct_(destruct), copy_(copy) {}

void TQRecordArray::SetSize(int32_t size, int32_t) {
  if (size < 0) return;
  if (size < GetSize()) {
    RemoveAt(size, GetSize() - size);
  } else {
    // Inserting none at an index past the end still fills up to it: a size of 5 on 3 records adds
    // 2.
    InsertNewRecords(size, 0);
  }
  if (size == 0) FreeExtra();
}

void TQRecordArray::SetAt(int32_t index, const void* record) {
  if (copy_) {
    copy_(GetAt(index), record);
  } else {
    std::memmove(GetAt(index), record, record_size_);
  }
}

void TQRecordArray::SetAtGrow(int32_t index, const void* record) {
  if (index >= GetSize()) SetSize(index + 1);
  SetAt(index, record);
}

void TQRecordArray::InsertAt(int32_t index, const void* record, int32_t count) {
  InsertNewRecords(index, count);
  for (int32_t i = 0; i < count; ++i) SetAt(index + i, record);
}

void TQRecordArray::InsertAt(int32_t index, const TQRecordArray& other) {
  const int32_t count = other.GetSize();
  if (count > 0) InsertNewRecords(index, count);
  for (int32_t i = 0; i < count; ++i) SetAt(index + i, other.GetAt(i));
}

void TQRecordArray::RemoveAt(int32_t index, int32_t count) {
  if (destruct_) {
    // Runs before the erase, while the records still lie in place, and from the last to the first.
    for (int32_t i = index + count - 1; i >= index; --i) destruct_(GetAt(i));
  }
  bytes_.erase(bytes_.begin() + BytesOf(index), bytes_.begin() + BytesOf(index + count));
}

// An index past the end brings new records up to it as well.
void TQRecordArray::InsertNewRecords(int32_t index, int32_t count) {
  const int32_t first = std::min(index, GetSize());
  const int32_t end = index + count;
  // With 3 records, inserting 2 at 5 gives `first` 3 and `end` 7, so 4 zeroed records are added
  // and then constructed.
  bytes_.insert(bytes_.begin() + BytesOf(first), BytesOf(end - first), std::byte{});
  if (construct_) {
    for (int32_t i = first; i < end; ++i) construct_(GetAt(i));
  }
}
