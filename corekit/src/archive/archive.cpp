/*
 * Rejects negative counts on reading, and writes C text in the form of a TQString.
 */
#include "corekit/archive.h"

#include "corekit/string.h"

int32_t TQInArchive::ReadCount() {
  const auto count = ReadValue<int32_t>();
  if (count < 0) Fail();
  return HasFailed() ? 0 : count;
}

TQOutArchive& TQOutArchive::operator<<(const char* text) { return *this << TQString(text); }
