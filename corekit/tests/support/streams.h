#pragma once

#include <string>
#include <string_view>

#include "corekit/memory_archive.h"
#include "corekit/object_archive.h"

namespace tq::test {

// Bytes written for people: pairs of hexadecimal digits, and texts in single quotes. Bytes("0200 'ab'") is "\2\0ab".
inline std::string Bytes(std::string_view notation) {
  std::string bytes;
  for (size_t i = 0; i < notation.size(); ++i) {
    if (notation[i] == '\'') {
      while (notation[++i] != '\'') bytes += notation[i];
    } else if (notation[i] != ' ') {
      bytes += static_cast<char>(std::stoi(std::string(notation.substr(i++, 2)), nullptr, 16));
    }
  }
  return bytes;
}

// An object stream without a header, into memory.
struct MemoryWriter {
  std::string GetBytes() const { return std::string(buffer.View()); }

  TQMemoryBuffer buffer;
  TQMemoryOutArchive medium{&buffer};
  TQArchiveWriter archive{&medium, 0};
};

// An object stream without a header, over a copy of the bytes.
struct MemoryReader {
  explicit MemoryReader(std::string_view bytes) { buffer.Write(bytes.data(), static_cast<uint32_t>(bytes.size())); }

  TQMemoryBuffer buffer;
  TQMemoryInArchive medium{&buffer};
  TQArchiveReader archive{&medium, 0};
};

// What the object's own Save writes.
inline std::string SavedBytes(const TQFirst& object) {
  MemoryWriter out;
  object.Save(out.archive);
  return out.GetBytes();
}

// False when Restore failed the archive.
inline bool RestoreFrom(std::string_view bytes, TQFirst& object) {
  MemoryReader in(bytes);
  object.Restore(in.archive);
  return !in.archive.HasFailed();
}

}  // namespace tq::test
