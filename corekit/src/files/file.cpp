#include "corekit/file.h"

#include <algorithm>

TQFile::~TQFile() {
  if (IsOpen()) Close();
}

TQSuccess TQFile::OpenRead() { return OpenWith(TQFileOpenRead, FileState::Reading); }

TQSuccess TQFile::OpenWrite() { return OpenWith(TQFileOpenWrite, FileState::Writing); }

TQSuccess TQFile::OpenAppend() { return OpenWith(TQFileOpenAppend, FileState::Appending); }

TQSuccess TQFile::OpenReadWrite() { return OpenWith(TQFileOpenReadWrite, FileState::ReadingAndWriting); }

TQSuccess TQFile::OpenWith(TQSuccess (*open)(TQFileHandle&), FileState state) {
  if (state_ != FileState::Closed) return TQSuccess::Failure();
  state_ = open(handle_).IsSuccess() ? state : FileState::Failed;
  return TQSuccess::If(IsOpen());
}

TQSuccess TQFile::Close() {
  const bool closed = IsOpen() && TQFileClose(handle_).IsSuccess();
  state_ = closed ? FileState::Closed : FileState::Failed;
  return TQSuccess::If(closed);
}

TQSuccess TQFile::Reset() {
  if (state_ != FileState::Failed) return TQSuccess::Failure();
  handle_.Reset();
  state_ = FileState::Closed;
  return TQSuccess::Ok();
}

int32_t TQFile::ReadAtMost(void* buffer, uint32_t count) {
  const uint32_t size = IsOpen() ? GetSize() : kFailed;
  if (size == kFailed) return -1;
  return static_cast<int32_t>(Read(buffer, std::min({count, size, uint32_t{INT32_MAX}})));
}
