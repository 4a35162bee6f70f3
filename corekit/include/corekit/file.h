#pragma once

#include <cstdint>

#include "corekit/file_descriptor.h"
#include "corekit/file_handle.h"
#include "corekit/first.h"

enum class FileState : int32_t {
  Failed = -1,  // until Reset
  Reading = 0,
  Writing = 1,
  Appending = 2,
  ReadingAndWriting = 3,
  Closed = 4,
};

// A file that can be opened and closed any number of times. The file manager makes it, and deleting it closes it.
class TQ_EXPORT TQFile : public TQFirst {
 public:
  static constexpr uint32_t kFailed = TQFileHandle::kFailed;

  explicit TQFile(const TQFileDescriptor& descriptor) : handle_(descriptor) {}
  ~TQFile() override;

  // Only a closed file opens; in any other state these fail and change nothing. When the system refuses, the state
  // becomes Failed. OpenWrite creates the file or empties it; for the others it must exist.
  virtual TQSuccess Open() { return OpenReadWrite(); }
  TQSuccess OpenRead();
  TQSuccess OpenWrite();
  TQSuccess OpenAppend();
  TQSuccess OpenReadWrite();

  // Closing a file that is not open is a failure, and the state becomes Failed.
  TQSuccess Close();
  // From Failed back to Closed. Fails in any other state.
  TQSuccess Reset();

  FileState GetState() const { return state_; }
  const TQFileDescriptor& GetFileDescriptor() const { return handle_.GetFileDescriptor(); }
  TQFileDescriptor& GetFileDescriptor() { return handle_.GetFileDescriptor(); }
  // Works on a closed file too.
  uint32_t GetSize() const { return state_ == FileState::Failed ? kFailed : TQFileGetSize(handle_); }

  // The bytes transferred, or 0 on failure.
  uint32_t Read(void* buffer, uint32_t count) { return TQFileRead(handle_, buffer, count); }
  uint32_t Write(const void* data, uint32_t count) { return TQFileWrite(handle_, data, count); }
  // Reads no more than the size of the whole file. Gives -1 when the file is not open or its size is unknown.
  int32_t ReadAtMost(void* buffer, uint32_t count);

  // The new position, or kFailed.
  uint32_t SeekToStart() { return SeekFromStart(0); }
  uint32_t SeekToEnd() { return SeekFromEnd(0); }
  uint32_t SeekFromStart(int32_t distance) { return TQFileSeekFromStart(handle_, distance); }
  uint32_t SeekFromEnd(int32_t distance) { return TQFileSeekFromEnd(handle_, distance); }
  uint32_t Seek(int32_t distance) { return TQFileSeek(handle_, distance); }
  uint32_t Tell() { return TQFileTell(handle_); }

 private:
  bool IsOpen() const { return state_ != FileState::Closed && state_ != FileState::Failed; }
  TQSuccess OpenWith(TQSuccess (*open)(TQFileHandle&), FileState state);

  TQFileHandle handle_;
  FileState state_ = FileState::Closed;
};

// The two classes below hide what does not suit them. They do not override it: through a TQFile it still works.

class TQ_EXPORT TQReadFile : public TQFile {
 public:
  using TQFile::TQFile;

  TQSuccess Open() override { return OpenRead(); }
  TQSuccess OpenWrite() { return TQSuccess::Failure(); }
  TQSuccess OpenAppend() { return TQSuccess::Failure(); }
  TQSuccess OpenReadWrite() { return TQSuccess::Failure(); }
  uint32_t Write(const void*, uint32_t) { return 0; }
};

class TQ_EXPORT TQAppendFile : public TQFile {
 public:
  using TQFile::TQFile;

  TQSuccess Open() override { return OpenAppend(); }
  TQSuccess OpenRead() { return TQSuccess::Failure(); }
  TQSuccess OpenReadWrite() { return TQSuccess::Failure(); }
  uint32_t Read(void*, uint32_t) { return 0; }
  int32_t ReadAtMost(void*, uint32_t) { return 0; }
};
