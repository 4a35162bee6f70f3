#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "os/export.h"

enum class ContainerErrorCode : int32_t {
  None = 0,
  NotFound = 1,       // no such file, node or stream
  AlreadyExists = 2,  // the file, node or stream that was to be created
  CannotWrite = 3,    // the file has a writer already, is protected, or was opened for reading
  CannotRead = 4,
  NotAContainer = 5,
  Damaged = 6,
  WriteFailed = 7,  // the disk is full or failing, or the writer of a stream has failed or not finished
  Misuse = 8,       // the container is closed, or the call makes no sense for this node
  EndOfStream = 9,
  OutOfMemory = 10,
  NotDurable = 11,  // the new version is in place, but its folder could not be synced: a power cut may still undo it
};

class TQContainerError {
 public:
  TQContainerError() = default;
  TQContainerError(ContainerErrorCode code, std::string text) : code_(code), text_(std::move(text)) {}

  ContainerErrorCode GetErrorCode() const { return code_; }
  // For people: the path of the file, and what went wrong.
  const std::string& GetText() const { return text_; }

 private:
  ContainerErrorCode code_ = ContainerErrorCode::None;
  std::string text_;
};

// Why this thread's last failed call failed. A call that succeeds may leave it or change it.
TQ_EXPORT const TQContainerError& ContainerLastError();
