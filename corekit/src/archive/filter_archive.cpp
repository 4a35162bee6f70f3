#include "corekit/filter_archive.h"

void TQFilterInArchive::Fail() {
  source_.Fail();
  SetState(kFailed);
}

// Raw bytes report through their result alone; a typed value read after them shows the source's state.
TQSuccess TQFilterInArchive::Read(void* buffer, uint32_t count) {
  return count == 0 ? TQSuccess::Ok() : source_.Read(buffer, count);
}

void TQFilterOutArchive::Fail() {
  target_.Fail();
  SetState(kFailed);
}

TQSuccess TQFilterOutArchive::Write(const void* data, uint32_t count) {
  return count == 0 ? TQSuccess::Ok() : target_.Write(data, count);
}
