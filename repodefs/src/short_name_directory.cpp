/*
 * Finds or makes a sub-directory, cutting its name to eight characters when the parent's volume
 * has no room for the name and an extension. Both entry points share GetSubdirectory and differ
 * only in the file manager method they pass to it.
 */
#include "repodefs/short_name_directory.h"

#include <cstdint>
#include <string>

#include "corekit/file_manager.h"
#include "corekit/file_operations.h"
#include "os/path.h"

namespace {

constexpr size_t kShortNameLength = 8;
constexpr size_t kExtensionLength = 4;  // with its dot

using DirectoryMaker = TQDirectory* (TQFileManager::*)(const TQDirectory& parent, const TQString& name) const;

bool StaysInParent(const TQString& name) {
  // Separators are normalized first, so that the tests for an absolute path and for ".." see one
  // spelling.
  const std::string path = tq::os::NormalizeSeparators(name.View());
  return !path.empty() && path.front() != tq::os::kSeparator && !tq::os::HasParentComponent(path);
}

TQDirectory* GetSubdirectory(DirectoryMaker make, const TQDirectory* parent, const TQString& name,
                             bool& case_sensitive) {
  const TQFileManager* files = TQGetFileManager();
  // Returning here leaves case_sensitive as the caller set it.
  if (!files || !parent || !StaysInParent(name)) return nullptr;
  uint16_t max_name_length = 0;
  TQGetVolumeInformation(GetDirectoryPath(parent), max_name_length, case_sensitive);
  // With a limit of 12, a name of 8 characters fits, as 8 + 4 is 12, and one of 9 is cut to 8. A
  // limit that stays 0 cuts longer names too.
  const bool fits = name.GetLength() + kExtensionLength <= max_name_length;
  return (files->*make)(*parent, fits ? name : name.Left(kShortNameLength));
}

}  // namespace

TQDirectory* TQ_GetShortFileDesc(const TQDirectory* parent, const TQString& name, bool& case_sensitive) {
  return GetSubdirectory(&TQFileManager::CreateDirectory, parent, name, case_sensitive);
}

TQDirectory* TQ_GetShortDirDesc(const TQDirectory* parent, const TQString& name, bool& case_sensitive) {
  return GetSubdirectory(&TQFileManager::MakeDirectory, parent, name, case_sensitive);
}

// The directory must not be null; GetSubdirectory tests its parent before it calls this.
const TQString& GetDirectoryPath(const TQDirectory* directory) { return directory->GetFileDescriptor().FullPath(); }
