#pragma once

#include "corekit/byte_archive.h"

class TQFile;

// Archives over a file that is open already. The file object stays the caller's, but the archive closes it at the end.

class TQ_EXPORT TQFileInArchive : public TQByteInArchive {
 public:
  explicit TQFileInArchive(TQFile* file) : file_(*file) {}
  ~TQFileInArchive() override;

  using TQByteInArchive::operator>>;
  // Unlike the other media, this leaves the buffer's position behind the bytes.
  TQInArchive& operator>>(TQMemoryBuffer& buffer) override;

 private:
  bool ReadBytes(void* buffer, uint32_t count) override;

  TQFile& file_;
};

class TQ_EXPORT TQFileOutArchive : public TQByteOutArchive {
 public:
  explicit TQFileOutArchive(TQFile* file) : file_(*file) {}
  ~TQFileOutArchive() override;

 private:
  bool WriteBytes(const void* data, uint32_t count) override;

  TQFile& file_;
};
