#pragma once

#include <cstddef>
#include <cstdint>

#include "corekit/allocation.h"
#include "corekit/class_record.h"
#include "corekit/success.h"

class TQArchiveReader;
class TQArchiveWriter;
class TQError;

// The root of the kernel's classes. An object can have errors recorded against it, knows its class at run time, and
// can be written to an archive.
class TQ_EXPORT TQFirst {
 public:
  static constexpr int32_t kNoError = -2;
  static TQClassRecord class_record;

  // With errors attached, the object's error records are deleted with it.
  explicit TQFirst(bool attach_errors = true) : errors_attached_(attach_errors) {}
  // Errors belong to one object, so copies take nothing from the root.
  TQFirst(const TQFirst&) : TQFirst() {}
  TQFirst& operator=(const TQFirst&) { return *this; }
  virtual ~TQFirst();

  // Each of these concerns the object's newest error record only.
  virtual void ResetError();
  virtual int32_t GetErrorCode() const;
  virtual TQError* GetErrorObject() const;

  virtual const TQClassRecord* GetRuntimeClass() const { return &class_record; }
  virtual bool IsKindOf(const TQClassRecord* record) const;

  // Read and write the object's own fields, after its base's. A Restore that meets impossible data calls Fail on the
  // reader, and leaves an object that can be destroyed.
  virtual void Restore(TQArchiveReader&) {}
  virtual void Save(TQArchiveWriter&) const {}

  virtual TQSuccess Check(int32_t, int32_t) { return TQSuccess::Ok(); }

  // "new" answers null instead of throwing.
  static void* operator new(size_t size) noexcept { return TQMalloc(size); }
  static void operator delete(void* block) { TQFreeBlock(block); }
  static void* operator new(size_t, void* where, int32_t /*context*/) noexcept { return where; }
  static void operator delete(void*, void*, int32_t) {}

 private:
  friend class TQErrorRegistry;

  bool errors_attached_;
  bool had_error_ = false;  // spares nearly every destructor the trip to the registry
};
