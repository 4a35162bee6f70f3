#include "corekit/filter_archive.h"

void TQFilterInArchive::Fail() {
  source_.Fail();
  SetState(kFailed);
}

TQSuccess TQFilterInArchive::Read(void* buffer, uint32_t count) {
  const TQSuccess result = count == 0 ? TQSuccess::Ok() : source_.Read(buffer, count);
  SetState(source_.GetState());
  return result;
}

void TQFilterOutArchive::Fail() {
  target_.Fail();
  SetState(kFailed);
}

TQSuccess TQFilterOutArchive::Write(const void* data, uint32_t count) {
  const TQSuccess result = count == 0 ? TQSuccess::Ok() : target_.Write(data, count);
  SetState(target_.GetState());
  return result;
}
