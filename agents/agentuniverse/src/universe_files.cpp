/*
 * Finds and lists universe files in the folders of the universes directory. Lookups go through
 * FindFolder, which turns down a name that is not a plain one before the file manager is asked.
 * UniverseVolume and GetWriteTime supply the rules for names and the times by which callers match
 * files with the repository's entries.
 */
#include "universe_files.h"

#include <algorithm>
#include <memory>

#include "corekit/file_finder.h"
#include "corekit/file_manager.h"
#include "corekit/file_operations.h"
#include "os/path.h"
#include "repodefs/short_name_directory.h"
#include "utilkit/time_zone.h"

namespace tq {
namespace {

constexpr size_t kExtensionLength = 4;  // with its dot

const TQString& GetUniversesPath() { return *TQGetDirectoryPath(DirectoryId::Universes); }

std::unique_ptr<TQDirectory> FindFolder(const TQString& name) {
  if (!os::IsPlainName(name.View())) return nullptr;
  const std::unique_ptr<TQDirectory> universes(TQGetFileManager()->CreateDirectory(DirectoryId::Universes));
  bool case_sensitive = true;
  return std::unique_ptr<TQDirectory>(TQ_GetShortFileDesc(universes.get(), name, case_sensitive));
}

}  // namespace

// The volume is asked once for each object, so a single object should serve a whole run of
// comparisons.
UniverseVolume::UniverseVolume() { TQGetVolumeInformation(GetUniversesPath(), max_name_length_, case_sensitive_); }

bool UniverseVolume::IsSameName(const TQString& a, const TQString& b) const {
  return case_sensitive_ ? a == b : a.CompareNoCase(b) == 0;
}

// Where names may have 255 characters, the first 251 are kept.
TQString UniverseVolume::CutName(const TQString& name) const { return name.Left(max_name_length_ - kExtensionLength); }

bool StaysInUniverses(const TQString& folder_name, const TQString& name) {
  return os::IsPlainName(folder_name.View()) && os::IsPlainName(name.View());
}

std::vector<TQString> ListUniverseFolders() {
  TQListTQString entries;
  TQListDirectory(GetUniversesPath(), "*.*", /*cut_at_dot=*/false, entries);
  std::vector<TQString> folders;
  // An entry stays only if FindFolder can make a directory of it.
  std::copy_if(entries.begin(), entries.end(), std::back_inserter(folders),
               [](const TQString& entry) { return FindFolder(entry) != nullptr; });
  return folders;
}

std::vector<TQFileDescriptor> ListUniverseFiles(const TQString& folder_name) {
  const std::unique_ptr<TQDirectory> folder = FindFolder(folder_name);
  if (!folder) return {};
  TQFileFinder finder(*folder);
  finder.AddFileKind(FileKind::Universe);
  TQListLPTQFirst found;
  finder.ListFiles(found);

  std::vector<TQFileDescriptor> files;
  // The list holds plain pointers that are deleted here, so each is taken off into a unique_ptr
  // and then copied. The cast relies on ListFiles yielding nothing but file descriptors.
  while (!found.IsEmpty()) {
    const std::unique_ptr<TQFirst> file(found.RemoveTail());
    files.push_back(static_cast<const TQFileDescriptor&>(*file));
  }
  return files;
}

std::optional<TQFileDescriptor> FindUniverseFile(const TQString& folder_name, const TQString& name) {
  const std::unique_ptr<TQDirectory> folder = FindFolder(folder_name);
  if (!folder || !os::IsPlainName(name.View())) return std::nullopt;
  const std::unique_ptr<TQFileDescriptor> file(
      TQGetFileManager()->CreateFileDescriptor(*folder, name, FileKind::Universe));
  // Having a descriptor does not mean that there is a file, so existence is tested separately.
  if (!file || !TQFileExists(*file)) return std::nullopt;
  return *file;
}

TQTime GetWriteTime(const TQFileDescriptor& file) {
  TQFileTimeRecord time;
  // The fields are taken as GMT, not as local time.
  if (!file.GetFileTime(time)) return {};
  return TQTime(TQVornDate(time.day, time.month, time.year), time.hour, time.minute, time.second, TQTimeZone::GetGMT());
}

}  // namespace tq
