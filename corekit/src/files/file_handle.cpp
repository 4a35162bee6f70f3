#include "corekit/file_handle.h"

#include <algorithm>

#include "files/file_call.h"
#include "os/file_system.h"

namespace {

using tq::CheckCall;
using tq::FileCall;
using tq::os::File;
using tq::os::Outcome;

constexpr uint32_t kFailed = TQFileHandle::kFailed;

TQSuccess Open(TQFileHandle& file, File::Mode mode, FileCall call) {
  return CheckCall(call, file.GetSystemFile().Open(file.GetFileDescriptor().FullPath().View(), mode));
}

uint32_t CheckTransfer(FileCall call, Outcome<size_t> count) {
  return CheckCall(call, count.error).IsSuccess() ? static_cast<uint32_t>(count.value) : 0;
}

uint32_t CheckOffset(FileCall call, Outcome<uint64_t> offset) {
  if (offset.value >= kFailed) offset.error = make_error_code(std::errc::value_too_large);
  return CheckCall(call, offset.error).IsSuccess() ? static_cast<uint32_t>(offset.value) : kFailed;
}

uint32_t Seek(TQFileHandle& handle, int32_t distance, File::Origin origin, FileCall call) {
  File& file = handle.GetSystemFile();
  const uint64_t before = file.Seek(0, File::Origin::Current).value;
  const uint32_t position = CheckOffset(call, file.Seek(distance, origin));
  // The system goes further than 32 bits can tell.
  if (position == kFailed) file.Seek(static_cast<int64_t>(before), File::Origin::Start);
  return position;
}

}  // namespace

TQSuccess TQFileOpenRead(TQFileHandle& file) { return Open(file, File::Mode::Read, FileCall::OpenRead); }

TQSuccess TQFileOpenWrite(TQFileHandle& file) { return Open(file, File::Mode::Overwrite, FileCall::OpenWrite); }

TQSuccess TQFileOpenReadWrite(TQFileHandle& file) { return Open(file, File::Mode::Update, FileCall::OpenReadWrite); }

TQSuccess TQFileOpenAppend(TQFileHandle& file) {
  if (TQFileOpenReadWrite(file).IsSuccess() && TQFileSeekFromEnd(file, 0) != kFailed) return TQSuccess::Ok();
  // A file that is left open at its start would be overwritten by what was meant for its end.
  file.Reset();
  return TQSuccess::Failure();
}

TQSuccess TQFileClose(TQFileHandle& file) { return CheckCall(FileCall::Close, file.GetSystemFile().Close()); }

uint32_t TQFileRead(TQFileHandle& file, void* buffer, uint32_t count) {
  return CheckTransfer(FileCall::Read, file.GetSystemFile().Read(buffer, count));
}

uint32_t TQFileWrite(TQFileHandle& file, const void* data, uint32_t count) {
  return CheckTransfer(FileCall::Write, file.GetSystemFile().Write(data, count));
}

uint32_t TQFileGetSize(const TQFileHandle& file) {
  if (file.GetSystemFile().IsOpen()) {
    const auto [status, error] = file.GetSystemFile().GetStatus();
    return CheckOffset(FileCall::GetSize, {status.size, error});
  }
  const uint64_t size = tq::os::GetFileStatus(file.GetFileDescriptor().FullPath().View()).value.size;
  return static_cast<uint32_t>(std::min<uint64_t>(size, kFailed));
}

TQSuccess TQFileSetSize(TQFileHandle& file, int32_t size) {
  return CheckCall(FileCall::SetSize, file.GetSystemFile().Resize(size));
}

uint32_t TQFileSeek(TQFileHandle& file, int32_t distance) {
  return Seek(file, distance, File::Origin::Current, FileCall::Seek);
}

uint32_t TQFileSeekFromStart(TQFileHandle& file, int32_t distance) {
  return Seek(file, distance, File::Origin::Start, FileCall::SeekFromStart);
}

uint32_t TQFileSeekFromEnd(TQFileHandle& file, int32_t distance) {
  return Seek(file, distance, File::Origin::End, FileCall::SeekFromEnd);
}

uint32_t TQFileTell(TQFileHandle& file) { return TQFileSeek(file, 0); }
