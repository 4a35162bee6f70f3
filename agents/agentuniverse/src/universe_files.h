#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "corekit/file_descriptor.h"
#include "utilkit/time.h"

// The universes directory, its folders and their files. Names come from documents and repositories, so one that is
// more than a single step down finds nothing.
namespace tq {

// How the directory's volume treats names.
class UniverseVolume {
 public:
  UniverseVolume();

  bool IsSameName(const TQString& a, const TQString& b) const;
  // As much of a folder's name as leaves room for an extension.
  TQString CutName(const TQString& name) const;

 private:
  uint16_t max_name_length_ = 0;
  bool case_sensitive_ = true;
};

bool StaysInUniverses(const TQString& folder_name, const TQString& name);

// Both in the order of the names. The directory itself is the folder ".".
std::vector<TQString> ListUniverseFolders();
std::vector<TQFileDescriptor> ListUniverseFiles(const TQString& folder_name);

// Nothing unless it exists.
std::optional<TQFileDescriptor> FindUniverseFile(const TQString& folder_name, const TQString& name);

// Not set when the file cannot be examined.
TQTime GetWriteTime(const TQFileDescriptor& file);

}  // namespace tq
