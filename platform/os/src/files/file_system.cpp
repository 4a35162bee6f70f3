/*
 * Looks up, lists, renames and removes files and folders by path, and reports failed system calls
 * as error codes. Paths reach the system by way of NativePath, so a backslash counts as a
 * separator. Nothing is remembered between calls, so an answer about a path may be out of date by
 * the time it is used.
 */
#include "os/file_system.h"

#include <dirent.h>
#include <fcntl.h>
#include <linux/magic.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <new>

#include "files/system_call.h"

namespace tq::os {
namespace {

constexpr std::array<int64_t, 4> kVolumesThatIgnoreCase{MSDOS_SUPER_MAGIC, EXFAT_SUPER_MAGIC, CIFS_SUPER_MAGIC,
                                                        SMB2_SUPER_MAGIC};

struct CloseFolder {
  void operator()(DIR* folder) const { closedir(folder); }
};

std::error_code AppendRest(File& file, std::string& bytes) try {
  // The size is never asked for, so files that report none can be read too. With chunks of 65,536
  // bytes, a file of 70,000 takes one full chunk and one of 4,464, which ends the loop. An error
  // also comes with a short count, so it cannot be missed.
  for (;;) {
    const size_t size = bytes.size();
    bytes.resize(size + kChunkSize);
    const auto [count, error] = file.Read(bytes.data() + size, kChunkSize);
    bytes.resize(size + count);
    if (count < kChunkSize) return error;
  }
} catch (const std::bad_alloc&) {
  return make_error_code(std::errc::not_enough_memory);
}

}  // namespace

Outcome<FileStatus> GetFileStatus(std::string_view path) { return QueryStatus(AT_FDCWD, NativePath(path).c_str(), 0); }

// Links are followed and any failure counts as absence, so a link that leads nowhere does not
// exist.
bool Exists(std::string_view path) { return !GetFileStatus(path).error; }

bool IsFolder(std::string_view path) { return GetFileStatus(path).value.is_folder; }

std::error_code CheckAccess(std::string_view path, Access access) {
  // AT_EACCESS asks for the effective user, as opening a file does; without it the real user would
  // be checked.
  return ErrorOf(faccessat(AT_FDCWD, NativePath(path).c_str(), access == Access::Read ? R_OK : W_OK, AT_EACCESS));
}

Outcome<std::string> ReadWholeFile(std::string_view path) {
  File file;
  std::string bytes;
  std::error_code error = file.Open(path, File::Mode::Read);
  if (!error) error = AppendRest(file, bytes);
  if (error) return {{}, error};
  return {std::move(bytes), {}};
}

std::error_code Rename(std::string_view source, std::string_view destination) {
  const std::string from = NativePath(source);
  const std::string to = NativePath(destination);
  const std::error_code error = ErrorOf(Make(
      FileCall::Rename, [&] { return renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE); }));
  // This error can also mean that a folder would move into itself, which the plain rename refuses
  // too.
  if (error != std::errc::invalid_argument) return error;
  // Some network volumes cannot look and rename in one step.
  if (Exists(to)) return make_error_code(std::errc::file_exists);
  return ErrorOf(Make(FileCall::Rename, [&] { return rename(from.c_str(), to.c_str()); }));
}

std::error_code RemoveFile(std::string_view path) {
  return ErrorOf(Make(FileCall::Remove, [&] { return unlink(NativePath(path).c_str()); }));
}

std::error_code MakeFolder(std::string_view path) { return ErrorOf(mkdir(NativePath(path).c_str(), ACCESSPERMS)); }

std::error_code RemoveFolder(std::string_view path) { return ErrorOf(rmdir(NativePath(path).c_str())); }

Outcome<std::vector<std::string>> ListFolder(std::string_view path) {
  const std::unique_ptr<DIR, CloseFolder> folder(opendir(NativePath(path).c_str()));
  if (!folder) return {{}, LastError()};

  std::vector<std::string> names;
  for (;;) {
    // A null entry means either the end or a failure, and only errno tells them apart, so it must
    // be cleared before each call.
    errno = 0;
    const dirent* entry = readdir(folder.get());
    if (!entry) break;
    const std::string_view name = entry->d_name;
    // NativePath would turn the backslash into a separator, so no path made from such a name could
    // reach the entry.
    if (name.find('\\') == std::string_view::npos) names.emplace_back(name);
  }
  if (errno != 0) return {{}, LastError()};
  std::ranges::sort(names);
  return {std::move(names), {}};
}

Outcome<std::string> MakeUniquePath(std::string_view folder, std::string_view prefix) {
  constexpr std::string_view kAlphabet = "0123456789abcdefghijklmnopqrstuv";
  std::array<unsigned char, 16> noise{};
  if (getentropy(noise.data(), noise.size()) != 0) return {{}, LastError()};

  std::string path = JoinPath(folder, prefix);
  // The alphabet has 32 characters, which divides 256 evenly, so each is equally likely: byte 77
  // gives 77 % 32 = 13, a 'd'. Without capitals, no two names differ only in case. Nothing is
  // created here, so the caller still has to create the file exclusively.
  for (const unsigned char byte : noise) path += kAlphabet[byte % kAlphabet.size()];
  return {std::move(path), {}};
}

Outcome<VolumeTraits> GetVolumeTraits(std::string_view path) {
  std::filesystem::path place = std::filesystem::path(".") / NativePath(path);
  struct statfs volume {};
  // A path that does not exist yet is judged by its nearest folder that does: "a/b" is tried as
  // "./a/b", "./a" and then ".".
  while (statfs(place.c_str(), &volume) != 0) {
    if (!place.has_relative_path()) return {{}, LastError()};
    place = place.parent_path();
  }
  return {{.max_name_length = static_cast<uint32_t>(volume.f_namelen),
           .case_sensitive = std::ranges::count(kVolumesThatIgnoreCase, volume.f_type) == 0},
          {}};
}

}  // namespace tq::os
