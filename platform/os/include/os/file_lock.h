#pragma once

#include <chrono>
#include <string_view>
#include <system_error>

#include "os/export.h"
#include "os/file.h"

namespace tq::os {

// Excludes every other FileLock on the same path, in this process or another, until it is released or its process
// dies. Give it a file of its own, such as "settings.toml.lock": replacing a file would leave its lock behind. That
// file is created when missing, and stays.
class TQ_EXPORT FileLock {
 public:
  // Fails with errc::operation_would_block when the lock is still taken once the patience has run out.
  std::error_code Acquire(std::string_view path, std::chrono::milliseconds patience = {});
  void Release() { file_.Close(); }
  bool IsHeld() const { return file_.IsOpen(); }

 private:
  File file_;
};

}  // namespace tq::os
