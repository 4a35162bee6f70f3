#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "os/export.h"
#include "os/file.h"

// Files and folders by name.
namespace tq::os {

TQ_EXPORT Outcome<FileStatus> GetFileStatus(std::string_view path);
TQ_EXPORT bool Exists(std::string_view path);
TQ_EXPORT bool IsFolder(std::string_view path);

enum class Access { Read, Write };
TQ_EXPORT std::error_code CheckAccess(std::string_view path, Access access);

TQ_EXPORT Outcome<std::string> ReadWholeFile(std::string_view path);

// These two are atomic and durable: a reader, or whoever comes after a crash, finds the old contents or the new ones,
// whole. A symbolic link is written through, and a file that is write-protected is left alone. On an error the file
// is as it was, unless only its folder could not be sent to the disk: then the new contents are in place, but a crash
// may still bring back the old. The hidden draft that a killed writer leaves beside the file is removed by the next
// one.
TQ_EXPORT std::error_code ReplaceFile(std::string_view path, std::string_view bytes,
                                      Audience audience = Audience::Anyone);
// The copy has the source's time of last change and, when it is a new file, its permissions. Fails when the two are one
// file, or when the destination is open for writing.
TQ_EXPORT std::error_code CopyFile(std::string_view source, std::string_view destination);

// Removes the hidden drafts that killed writers of ReplaceFile, CopyFile or ClaimedFile have left beside the file, and
// never one whose writer is alive. Readers of such a file call it as they open it, so that no copy of the file lingers
// until the next write. Where there is no such draft, or it cannot be removed, nothing happens.
TQ_EXPORT void RemoveAbandonedDraft(std::string_view path);

// Never overwrites. Fails with errc::cross_device_link when the two lie on different volumes.
TQ_EXPORT std::error_code Rename(std::string_view source, std::string_view destination);
TQ_EXPORT std::error_code RemoveFile(std::string_view path);

// Neither goes deeper than one level: the parent must exist, and the folder to be removed must be empty.
TQ_EXPORT std::error_code MakeFolder(std::string_view path);
TQ_EXPORT std::error_code RemoveFolder(std::string_view path);

// The names in byte order, "." and ".." among them. A name with a "\" in it is left out, since no path can spell it.
TQ_EXPORT Outcome<std::vector<std::string>> ListFolder(std::string_view path);

// A path in the folder whose name is the prefix and an ending that nobody can guess. Nothing is created.
TQ_EXPORT Outcome<std::string> MakeUniquePath(std::string_view folder, std::string_view prefix);

struct VolumeTraits {
  uint32_t max_name_length = 0;
  bool case_sensitive = true;
};

// Describes the volume that holds the path, or would hold it if it existed.
TQ_EXPORT Outcome<VolumeTraits> GetVolumeTraits(std::string_view path);

}  // namespace tq::os
