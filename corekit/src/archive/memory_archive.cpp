/*
 * Reads and writes at a memory buffer's current position and then advances it, which the buffer's
 * own Read and Write leave to the caller.
 */
#include "corekit/memory_archive.h"

#include <algorithm>

bool TQMemoryInArchive::ReadBytes(void* destination, uint32_t count) {
  // A short read still consumes what is left before it fails.
  const auto available = std::min(count, static_cast<uint32_t>(buffer_.GetEnd() - buffer_.GetCurrent()));
  buffer_.Read(static_cast<char*>(destination), available);
  buffer_.SetCurrent(buffer_.GetCurrent() + available);
  return available == count;
}

bool TQMemoryOutArchive::WriteBytes(const void* data, uint32_t count) {
  if (!buffer_.Write(data, count)) return false;
  buffer_.SetCurrent(buffer_.GetCurrent() + count);
  return true;
}
