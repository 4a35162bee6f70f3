#pragma once

#include <cstdint>

#include "corekit/file_descriptor.h"
#include "corekit/first.h"
#include "os/file.h"

// A descriptor, and the system's open file while there is one. Calls that fail are traced.
class TQ_EXPORT TQFileHandle : public TQFirst {
 public:
  // What a size or a position reads as when it cannot be had, or does not fit in 32 bits.
  static constexpr uint32_t kFailed = UINT32_MAX;

  explicit TQFileHandle(const TQFileDescriptor& descriptor) : descriptor_(descriptor) {}

  const TQFileDescriptor& GetFileDescriptor() const { return descriptor_; }
  TQFileDescriptor& GetFileDescriptor() { return descriptor_; }
  const tq::os::File& GetSystemFile() const { return file_; }
  tq::os::File& GetSystemFile() { return file_; }

  // Back to not open, with nothing reported.
  void Reset() { file_ = {}; }

 private:
  TQFileDescriptor descriptor_;
  tq::os::File file_;
};

// A file has any number of readers, and one writer beside them. Only TQFileOpenWrite creates a file, or empties one.
TQ_EXPORT TQSuccess TQFileOpenRead(TQFileHandle& file);
TQ_EXPORT TQSuccess TQFileOpenWrite(TQFileHandle& file);
TQ_EXPORT TQSuccess TQFileOpenReadWrite(TQFileHandle& file);
// For reading and writing, positioned at the end.
TQ_EXPORT TQSuccess TQFileOpenAppend(TQFileHandle& file);
TQ_EXPORT TQSuccess TQFileClose(TQFileHandle& file);

// The bytes transferred, or 0 on failure.
TQ_EXPORT uint32_t TQFileRead(TQFileHandle& file, void* buffer, uint32_t count);
TQ_EXPORT uint32_t TQFileWrite(TQFileHandle& file, const void* data, uint32_t count);

// Works on a file that is not open too, and gives 0 when that is missing.
TQ_EXPORT uint32_t TQFileGetSize(const TQFileHandle& file);
TQ_EXPORT TQSuccess TQFileSetSize(TQFileHandle& file, int32_t size);

// The new position; or kFailed, and the position stays.
TQ_EXPORT uint32_t TQFileSeek(TQFileHandle& file, int32_t distance);
TQ_EXPORT uint32_t TQFileSeekFromStart(TQFileHandle& file, int32_t distance);
TQ_EXPORT uint32_t TQFileSeekFromEnd(TQFileHandle& file, int32_t distance);
TQ_EXPORT uint32_t TQFileTell(TQFileHandle& file);
