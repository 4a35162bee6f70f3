#pragma once

#include "corekit/byte_archive.h"

// Leaves every value as it is, and never fails.
class TQ_EXPORT TQNullInArchive : public TQByteInArchive {
 public:
  using TQByteInArchive::operator>>;
  TQInArchive& operator>>(TQDirectory&) override { return *this; }
  TQInArchive& operator>>(TQFileDescriptor&) override { return *this; }
  TQInArchive& operator>>(TQString&) override { return *this; }

 private:
  bool ReadBytes(void*, uint32_t) override { return true; }
};

// Takes everything, and never fails.
class TQ_EXPORT TQNullOutArchive : public TQByteOutArchive {
 private:
  bool WriteBytes(const void*, uint32_t) override { return true; }
};

// A sink for values that are meant to be read by people: it drops them, and refuses raw bytes.
class TQ_EXPORT TQDiscardOutArchive : public TQNullOutArchive {
 public:
  TQSuccess Write(const void*, uint32_t count) override { return TQSuccess::If(count == 0); }
};
