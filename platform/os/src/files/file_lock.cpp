/*
 * Opens or creates the lock file once, then tries for its lock every 2 ms until it succeeds or the
 * patience runs out.
 */
#include "os/file_lock.h"

#include <fcntl.h>

#include <thread>

#include "files/system_call.h"

namespace tq::os {

std::error_code FileLock::Acquire(std::string_view path, std::chrono::milliseconds patience) {
  // The system can wait for a lock, but only for ever.
  constexpr std::chrono::milliseconds kRetryInterval(2);
  const auto deadline = std::chrono::steady_clock::now() + patience;

  if (const std::error_code error = file_.OpenWithFlags(path, O_RDWR | O_CREAT | O_NOFOLLOW, kAnyonePermissions)) {
    return error;
  }
  while (const std::error_code error = file_.BecomeOnlyWriter()) {
    // Checked only after a failed try, so even a patience of zero gets one attempt.
    if (std::chrono::steady_clock::now() >= deadline) {
      Release();
      return error;
    }
    std::this_thread::sleep_for(kRetryInterval);
  }
  return {};
}

}  // namespace tq::os
