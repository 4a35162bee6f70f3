#pragma once

#include <sys/stat.h>

#include <cerrno>
#include <string>
#include <string_view>
#include <system_error>

#include "os/file.h"
#include "os/file_calls.h"
#include "os/path.h"

// What the sources that call the file system have in common.
namespace tq::os {

// How much of a file of unknown size is read at a time.
inline constexpr size_t kChunkSize = 64 * 1024;

inline constexpr unsigned kOwnerPermissions = S_IRUSR | S_IWUSR;
inline constexpr unsigned kAnyonePermissions = kOwnerPermissions | S_IRGRP | S_IWGRP | S_IROTH | S_IWOTH;

inline unsigned PermissionsFor(Audience audience) {
  return audience == Audience::Owner ? kOwnerPermissions : kAnyonePermissions;
}

// The system would stop reading at a NUL and reach some other file, so such a path becomes one that names nothing.
inline std::string NativePath(std::string_view path) {
  return path.find('\0') == std::string_view::npos ? NormalizeSeparators(path) : std::string();
}

inline std::error_code LastError() { return {errno, std::generic_category()}; }

// For the calls that answer -1 and set errno.
inline std::error_code ErrorOf(ssize_t result) { return result < 0 ? LastError() : std::error_code(); }

template <class Call>
auto RetryIfInterrupted(Call call) {
  for (;;) {
    const auto result = call();
    if (result >= 0 || errno != EINTR) return result;
  }
}

// Makes a system call of the kind, unless a replacement of the file calls fails it, as the system would: -1 and errno.
template <class Call>
auto Make(FileCall kind, Call call) -> decltype(call()) {
  if (const std::error_code error = InterceptFileCall(kind)) {
    errno = error.value();
    return -1;
  }
  return call();
}

// The arguments are those of statx.
Outcome<FileStatus> QueryStatus(int descriptor, const char* path, int flags);

}  // namespace tq::os
