#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "corekit/directory.h"
#include "corekit/file_descriptor.h"

// The rules by which paths are built and taken apart. A descriptor is then copied from the result. Nothing here looks
// at the disk, and an empty answer means that the name or the path is not acceptable.
class TQFileName : public TQFirst {
 public:
  static std::optional<TQFileName> OfFile(DirectoryId directory, const TQString& name, FileKind kind);
  static std::optional<TQFileName> OfFile(const TQDirectory& directory, const TQString& name, FileKind kind);
  static std::optional<TQFileName> OfDirectory(DirectoryId id);
  static std::optional<TQFileName> OfSubdirectory(const TQDirectory& parent, const TQString& name);
  // The directory that holds the file.
  static std::optional<TQFileName> OfHolder(const TQFileDescriptor& file);

  static std::optional<TQFileName> ParseFile(std::string_view text);
  static std::optional<TQFileName> ParseDirectory(std::string_view text);

  const TQString& FullPath() const { return location_.FullPath(); }

 private:
  friend class TQFileDescriptor;

  TQFileName(std::string_view name, FileKind kind, std::string_view directory_path, std::string_view full_path)
      : name_(name), kind_(kind), location_(TQString(directory_path), TQString(full_path)) {}

  static std::optional<TQFileName> OfFileIn(std::string_view directory_path, const TQString& name, FileKind kind);

  TQString name_;
  FileKind kind_;
  TQFileLocation location_;
};

namespace tq {

inline constexpr std::string_view kThisDirectory = ".";
inline constexpr std::string_view kParentDirectory = "..";

struct PathParts {
  std::string directory;
  std::string name;
};

// At the last separator. A path without one lies in ".".
PathParts SplitPath(std::string_view path);

struct NameParts {
  std::string_view base;
  std::string_view extension;
};

// At the last ".". A name without one is all base.
NameParts SplitExtension(std::string_view name);

// An empty extension gets no ".".
std::string AddExtension(std::string_view base, std::string_view extension);

}  // namespace tq
