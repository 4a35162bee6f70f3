#pragma once

#include <cstdint>

#include "corekit/array.h"
#include "utilkit/value_array.h"

// An array of objects, any of which may be null or appear more than once. An owning array deletes its objects in
// DeleteAll and in its destructor, and nowhere else: whatever is removed or overwritten belongs to the caller.
class TQ_EXPORT TQArrayLPTQFirst : public TQArray<TQFirst*> {
  TQ_DECLARE_CLASS();

  explicit TQArrayLPTQFirst(bool owns_objects = false) : owns_objects_(owns_objects) {}
  TQArrayLPTQFirst(const TQArrayLPTQFirst&) = delete;
  TQArrayLPTQFirst& operator=(const TQArrayLPTQFirst&) = delete;
  ~TQArrayLPTQFirst() override { DeleteAll(); }

  // Null for an index outside the array.
  TQFirst* Get(int32_t index) const { return index >= 0 && index < GetSize() ? GetAt(index) : nullptr; }

  // Empties the array and, when it is an owner, deletes each object once, in order. False when it had no storage.
  bool DeleteAll();

  // A count, then the objects. Restore drops what is there without deleting it.
  void Restore(TQArchiveReader& archive) override;
  void Save(TQArchiveWriter& archive) const override;

 private:
  bool owns_objects_;
};

using TQIteratorArrayLPTQFirst = TQArrayIterator<TQFirst*>;
