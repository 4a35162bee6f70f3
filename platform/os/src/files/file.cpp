/*
 * Wraps a single descriptor and reports failed system calls as error codes. Open builds on
 * OpenWithFlags, which first closes whatever the object held, and then adds the checks for folders
 * and for other writers. Reading, writing and resizing pass through Make, so a replacement of the
 * file calls can fail them. The lock that BecomeOnlyWriter takes belongs to the open file, so
 * closing the descriptor gives it up.
 */
#include "os/file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <utility>

#include "files/system_call.h"

namespace tq::os {
namespace {

// In the order of File::Mode. Overwrite has no O_TRUNC, because only the one writer may empty the file.
constexpr std::array kOpenFlags{O_RDONLY, O_RDWR, O_WRONLY | O_CREAT, O_WRONLY | O_CREAT | O_APPEND};

// In the order of File::Origin.
constexpr std::array kSeekOrigins{SEEK_SET, SEEK_CUR, SEEK_END};

// Repeats a read or a write, given how much is done, until all is done or nothing more moves.
template <class Step>
Outcome<size_t> Transfer(size_t count, Step step) {
  size_t done = 0;
  while (done < count) {
    const ssize_t moved = RetryIfInterrupted([&] { return step(done); });
    // Zero is the end of the file and no error: a read of 100 bytes from a file of 70 moves 70,
    // then 0, and answers 70. After a failure the count still tells what was moved before it.
    if (moved <= 0) return {done, ErrorOf(moved)};
    done += static_cast<size_t>(moved);
  }
  return {done, {}};
}

}  // namespace

Outcome<FileStatus> QueryStatus(int descriptor, const char* path, int flags) {
  struct statx status {};
  if (statx(descriptor, path, flags, STATX_BASIC_STATS | STATX_BTIME, &status) != 0) return {{}, LastError()};
  // Not every volume records when a file was made. The mask tells, and without that time the
  // modification time stands in for it.
  return {{.is_folder = S_ISDIR(status.stx_mode),
           .size = status.stx_size,
           .created = (status.stx_mask & STATX_BTIME ? status.stx_btime : status.stx_mtime).tv_sec,
           .modified = status.stx_mtime.tv_sec,
           .accessed = status.stx_atime.tv_sec},
          {}};
}

File::File(File&& other) noexcept : descriptor_(std::exchange(other.descriptor_, kNotOpen)) {}

File& File::operator=(File&& other) noexcept {
  // The old descriptor ends up in the local and is closed with it. A move to itself gets its own
  // descriptor back from the swap.
  File taken(std::move(other));
  std::swap(descriptor_, taken.descriptor_);
  return *this;
}

File::~File() { Close(); }

std::error_code File::Open(std::string_view path, Mode mode, Audience audience) {
  const int flags = kOpenFlags[static_cast<size_t>(mode)] | (audience == Audience::Owner ? O_NOFOLLOW : 0);
  std::error_code error = OpenWithFlags(path, flags, PermissionsFor(audience));
  if (error) return error;

  // The system opens a folder for reading without complaint, so it has to be refused here.
  if (GetStatus().value.is_folder) error = make_error_code(std::errc::is_a_directory);
  // The lock must come before the emptying below, or the contents would vanish under another
  // writer.
  if (!error && (mode == Mode::Update || mode == Mode::Overwrite)) error = BecomeOnlyWriter();
  // A device or a pipe has no size, and cannot be given one.
  if (!error && mode == Mode::Overwrite && GetStatus().value.size > 0) error = Resize(0);
  if (error) Close();
  return error;
}

std::error_code File::Close() {
  if (!IsOpen()) return make_error_code(std::errc::bad_file_descriptor);
  // Forgotten before the result is known, because Linux frees the number even when close is
  // interrupted. Closing again could hit a file that another thread has just opened.
  return ErrorOf(close(std::exchange(descriptor_, kNotOpen)));
}

Outcome<size_t> File::Read(void* buffer, size_t count) {
  return Transfer(count, [&](size_t done) {
    return Make(FileCall::Read, [&] { return read(descriptor_, static_cast<char*>(buffer) + done, count - done); });
  });
}

Outcome<size_t> File::Write(const void* data, size_t count) {
  return Transfer(count, [&](size_t done) {
    return Make(FileCall::Write,
                [&] { return write(descriptor_, static_cast<const char*>(data) + done, count - done); });
  });
}

Outcome<uint64_t> File::Seek(int64_t distance, Origin origin) {
  const off_t position = lseek(descriptor_, distance, kSeekOrigins[static_cast<size_t>(origin)]);
  if (position < 0) return {0, LastError()};
  return {static_cast<uint64_t>(position), {}};
}

std::error_code File::Resize(int64_t size) {
  return ErrorOf(
      Make(FileCall::Resize, [&] { return RetryIfInterrupted([&] { return ftruncate(descriptor_, size); }); }));
}

// The empty path makes statx describe the descriptor itself, so a rename of the file does not
// matter.
Outcome<FileStatus> File::GetStatus() const { return QueryStatus(descriptor_, "", AT_EMPTY_PATH); }

std::error_code File::OpenWithFlags(std::string_view path, int flags, unsigned permissions,
                                    std::optional<FileCall> call) {
  Close();
  const std::string native = NativePath(path);
  const auto open_it = [&] {
    return RetryIfInterrupted([&] { return open(native.c_str(), flags | O_CLOEXEC | O_NOCTTY, permissions); });
  };
  // Without a call the opening cannot be failed by a replacement.
  descriptor_ = call ? Make(*call, open_it) : open_it();
  return ErrorOf(descriptor_);
}

// Does not wait. Success is no proof of a lock, since only a lock held elsewhere counts as an
// error.
std::error_code File::BecomeOnlyWriter() {
  const std::error_code error = ErrorOf(flock(descriptor_, LOCK_EX | LOCK_NB));
  // A volume that has no locks can still be written to.
  return error == std::errc::operation_would_block ? error : std::error_code();
}

}  // namespace tq::os
