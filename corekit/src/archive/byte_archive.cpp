/*
 * Stores a string or a memory buffer as its length followed by its raw bytes, with a 16-bit length
 * for strings and a 32-bit size for buffers. Read and Write wrap the virtual byte transfer: zero
 * bytes always succeed, and a transfer that falls short marks the archive as failed.
 */
#include "corekit/byte_archive.h"

#include <algorithm>
#include <bit>
#include <string>

#include "corekit/memory_buffer.h"
#include "corekit/string.h"

static_assert(std::endian::native == std::endian::little, "numbers are stored as they lie in memory");

TQInArchive& TQByteInArchive::operator>>(TQMemoryBuffer& buffer) {
  ReadBuffer(buffer);
  return *this;
}

// A string that is read into again and again keeps its block where it is its own and large enough.
TQInArchive& TQByteInArchive::operator>>(TQString& text) {
  uint16_t length = 0;
  const bool has_text = Read(&length, sizeof length).IsSuccess() && length != 0;
  // If the bytes do not all arrive, the text is emptied below, so a half-filled string never
  // remains.
  if (has_text && Read(text.GetEmptyBuffer(length), length).IsSuccess()) {
    text.ReleaseBuffer(length);
  } else {
    text.Empty();
  }
  return *this;
}

TQSuccess TQByteInArchive::Read(void* buffer, uint32_t count) {
  if (count == 0 || ReadBytes(buffer, count)) return TQSuccess::Ok();
  Fail();
  return TQSuccess::Failure();
}

uint32_t TQByteInArchive::ReadBuffer(TQMemoryBuffer& buffer) {
  uint32_t size = 0;
  if (!Read(&size, sizeof size)) return 0;

  // The size may be a lie, so memory is only taken for bytes that have arrived.
  constexpr size_t kChunkSize = 64 * 1024;
  std::string bytes;
  // A size of 100,000 arrives as 65,536 bytes and then 34,464.
  while (bytes.size() < size) {
    const size_t offset = bytes.size();
    const auto chunk = static_cast<uint32_t>(std::min(size - offset, kChunkSize));
    bytes.resize(offset + chunk);
    if (!Read(&bytes[offset], chunk)) return 0;
  }

  // The caller's buffer is touched only once everything has arrived. Write starts at its current
  // position and does not move it.
  if (buffer.Write(bytes.data(), size).IsSuccess()) return size;
  Fail();
  return 0;
}

TQOutArchive& TQByteOutArchive::operator<<(const TQMemoryBuffer& buffer) {
  *this << buffer.GetSize();
  Write(buffer.GetData(), buffer.GetSize());
  return *this;
}

TQOutArchive& TQByteOutArchive::operator<<(const TQString& text) {
  const uint16_t length = text.GetLength();
  WritePlain(length);
  Write(text.View().data(), length);
  return *this;
}

TQSuccess TQByteOutArchive::Write(const void* data, uint32_t count) {
  if (count == 0 || WriteBytes(data, count)) return TQSuccess::Ok();
  Fail();
  return TQSuccess::Failure();
}
