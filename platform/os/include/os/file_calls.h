#pragma once

#include <system_error>

#include "os/export.h"

// The calls through which the kernel reaches the file system: those of os, and those of an embedded database that does
// its own reading and writing. Tests put a replacement in their way to make calls fail as a failing disk would.
namespace tq::os {

enum class FileCall {
  Open,  // a file, to read or to write it
  Read,
  Write,
  Resize,
  Sync,        // a file's contents, to the disk
  SyncFolder,  // a folder's names, to the disk
  Rename,
  Remove,  // a file's name
};

class TQ_EXPORT FileCalls {
 public:
  virtual ~FileCalls() = default;
  // The error with which a call fails in place of being made, or none to let it be made. Asked on any thread.
  virtual std::error_code Intercept(FileCall call) const = 0;
};

// Puts a replacement in the way of every file call, which null takes away, and returns the one set before. The caller
// keeps ownership.
TQ_EXPORT const FileCalls* SetFileCalls(const FileCalls* calls);

// For reading and writing done without os: what the replacement answers for a call, or none when there is none.
TQ_EXPORT std::error_code InterceptFileCall(FileCall call);

}  // namespace tq::os
