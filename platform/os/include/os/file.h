#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <system_error>

#include "os/export.h"
#include "os/file_calls.h"

// Open files. Here and in os/file_system.h an error code holds the system's error number, and is empty on success.
namespace tq::os {

template <class T>
struct Outcome {
  T value{};
  std::error_code error;
};

struct FileStatus {
  bool is_folder = false;
  uint64_t size = 0;
  // Seconds since 1970, UTC. Where the volume keeps no time of creation, that of the last change stands in for it.
  int64_t created = 0;
  int64_t modified = 0;
  int64_t accessed = 0;
};

// Who may read a file that has to be created. An existing file always keeps its permissions.
enum class Audience {
  Anyone,  // as far as the user's umask allows
  Owner,   // mode 0600
};

// Closes itself. A file has any number of readers, and one writer beside them, within a process as between processes.
class TQ_EXPORT File {
 public:
  enum class Mode {
    Read,       // an existing file
    Update,     // an existing file, for reading and writing
    Overwrite,  // for writing, created or emptied
    Append,     // created when missing; every write lands at the end, so there may be several such writers
  };
  enum class Origin { Start, Current, End };

  File() = default;
  File(File&& other) noexcept;
  File& operator=(File&& other) noexcept;
  ~File();

  // Closes what was open before. A folder cannot be opened, and a file for its owner alone is never reached through a
  // symbolic link. A second writer fails with errc::operation_would_block, and leaves the file untouched.
  std::error_code Open(std::string_view path, Mode mode, Audience audience = Audience::Anyone);
  // The file is no longer open afterwards, even on an error.
  std::error_code Close();
  bool IsOpen() const { return descriptor_ != kNotOpen; }

  // These give the bytes transferred, which are fewer than asked for only at the end of the file or on an error.
  Outcome<size_t> Read(void* buffer, size_t count);
  Outcome<size_t> Write(const void* data, size_t count);

  // Gives the new position.
  Outcome<uint64_t> Seek(int64_t distance, Origin origin);
  std::error_code Resize(int64_t size);
  Outcome<FileStatus> GetStatus() const;

 private:
  friend class ClaimedFile;
  friend class FileLock;
  friend class Replacement;

  static constexpr int kNotOpen = -1;

  // Without a call, no replacement of the file calls sees this one.
  std::error_code OpenWithFlags(std::string_view path, int flags, unsigned permissions,
                                std::optional<FileCall> call = FileCall::Open);
  std::error_code BecomeOnlyWriter();

  int descriptor_ = kNotOpen;
};

}  // namespace tq::os
