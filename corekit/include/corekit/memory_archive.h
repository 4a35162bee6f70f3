#pragma once

#include "corekit/byte_archive.h"
#include "corekit/memory_buffer.h"

// Archives over a memory buffer, which they borrow. Both start at its current position and move it on.

class TQ_EXPORT TQMemoryInArchive : public TQByteInArchive {
 public:
  explicit TQMemoryInArchive(TQMemoryBuffer* buffer) : buffer_(*buffer) {}

 private:
  bool ReadBytes(void* destination, uint32_t count) override;

  TQMemoryBuffer& buffer_;
};

class TQ_EXPORT TQMemoryOutArchive : public TQByteOutArchive {
 public:
  explicit TQMemoryOutArchive(TQMemoryBuffer* buffer) : buffer_(*buffer) {}

 private:
  bool WriteBytes(const void* data, uint32_t count) override;

  TQMemoryBuffer& buffer_;
};
