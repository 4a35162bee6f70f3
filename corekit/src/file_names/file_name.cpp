/*
 * Builds and takes apart the paths behind file and directory descriptors. The Of functions join a
 * directory and a name, and the Parse functions split a text. Both end in the private constructor
 * with a name, a kind, the directory's path and the full path. Separators are normalised before a
 * path is searched or split, because the helpers look for one separator only.
 */
#include "file_names/file_name.h"

#include "corekit/file_name_rules.h"
#include "file_names/file_types.h"
#include "os/path.h"

namespace {

using tq::kParentDirectory;
using tq::kThisDirectory;
using tq::os::JoinPath;
using tq::os::kSeparator;

bool HasSeparator(std::string_view normal_path) { return normal_path.find(kSeparator) != std::string_view::npos; }

// Such as "C:". Paths in stored documents and in settings may have been written on a system that has drives.
bool IsDrive(std::string_view path) { return path.size() == 2 && path.back() == ':'; }

bool IsDots(std::string_view path) { return path == kThisDirectory || path == kParentDirectory; }

// A NUL would end the name early for whoever reads it as a C text, and so could hide a "..".
bool StaysInside(const TQString& name) {
  return !tq::os::HasParentComponent(name.View()) && name.View().find('\0') == std::string_view::npos;
}

// The root becomes the empty text, and JoinPath brings it back.
std::string PathToJoin(const TQDirectory& directory) {
  std::string path = tq::os::NormalizeSeparators(directory.GetFileDescriptor().FullPath().View());
  if (path.ends_with(kSeparator)) path.pop_back();
  return path;
}

// A root keeps its separator.
std::string_view WithoutFinalSeparators(std::string_view path) {
  // "/data//" becomes "/data", while "/" and "C:/" stay whole, for without the separator they
  // would no longer name a root.
  while (path.size() > 1 && path.ends_with(kSeparator) && !IsDrive(path.substr(0, path.size() - 1))) {
    path.remove_suffix(1);
  }
  return path;
}

}  // namespace

std::optional<TQFileName> TQFileName::OfFile(DirectoryId directory, const TQString& name, FileKind kind) {
  const TQString* path = TQGetDirectoryPath(directory);
  return path ? OfFileIn(path->View(), name, kind) : std::nullopt;
}

std::optional<TQFileName> TQFileName::OfFile(const TQDirectory& directory, const TQString& name, FileKind kind) {
  return OfFileIn(PathToJoin(directory), name, kind);
}

std::optional<TQFileName> TQFileName::OfFileIn(std::string_view directory_path, const TQString& name, FileKind kind) {
  // With kind None the name skips this check, but it still has to pass StaysInside.
  if (kind != FileKind::None && !TQIsValidFileName(name)) return std::nullopt;
  if (!StaysInside(name)) return std::nullopt;
  // "sales" of kind Universe gives the file "sales.unv", while the stored name stays "sales" and
  // the kind carries the extension.
  const std::string file = tq::AddExtension(name.View(), tq::GetExtension(kind).View());
  return TQFileName(name.View(), kind, directory_path, JoinPath(directory_path, file));
}

std::optional<TQFileName> TQFileName::OfDirectory(DirectoryId id) {
  const TQString* path = TQGetDirectoryPath(id);
  if (!path) return std::nullopt;
  return TQFileName({}, FileKind::None, path->View(), path->View());
}

std::optional<TQFileName> TQFileName::OfSubdirectory(const TQDirectory& parent, const TQString& name) {
  if (!TQIsValidFileName(name) || !StaysInside(name)) return std::nullopt;
  // A parent without a path would pass for the root.
  if (parent.GetFileDescriptor().FullPath().IsEmpty()) return std::nullopt;
  const std::string parent_path = PathToJoin(parent);
  // With no name to add, "." and ".." remain as they are instead of being joined with nothing.
  const std::string path = name.IsEmpty() && IsDots(parent_path) ? parent_path : JoinPath(parent_path, name.View());
  return TQFileName(name.View(), FileKind::Directory, parent_path, path);
}

// Works from the directory path alone. "/data/docs" gives the name "docs" in "/data".
std::optional<TQFileName> TQFileName::OfHolder(const TQFileDescriptor& file) {
  const std::string path = tq::os::NormalizeSeparators(file.DirectoryPath().View());
  if (HasSeparator(path)) {
    const auto [parent, name] = tq::SplitPath(path);
    return TQFileName(name, FileKind::None, parent, path);
  }
  if (IsDots(path)) {
    // A dots path cannot be split into parent and name. For a descriptor without a name the parent
    // is one step further up: ".." for "." and "../.." for "..".
    const std::string_view above = path == kThisDirectory ? kParentDirectory : "../..";
    return TQFileName({}, FileKind::None, *file.GetName() ? path : above, path);
  }
  // SplitPath leaves an empty directory for a file directly below the root, and "C:" for one on a
  // drive. The separator added below makes them "/" and "C:/". Any other single name is refused.
  const bool is_root = path.empty() || path.find(':') != std::string::npos;
  if (!is_root) return std::nullopt;
  return TQFileName({}, FileKind::None, path, path + kSeparator);
}

std::optional<TQFileName> TQFileName::ParseFile(std::string_view text) {
  const std::string path = tq::os::NormalizeSeparators(text);
  // This also refuses "." and "..", which are directories.
  if (path.ends_with(kSeparator) || path.ends_with('.')) return std::nullopt;

  const auto [directory, name] = tq::SplitPath(path);
  const auto [base, extension] = tq::SplitExtension(name);
  if (!TQIsValidFileName(TQString(base))) return std::nullopt;
  const FileKind kind = tq::GetKindOfExtension(extension);
  // An extension that tells no kind stays in the name: "sales.unv" becomes "sales" of kind
  // Universe, but "tools.dll" stays "tools.dll" of kind None. A bare name is placed in ".".
  return TQFileName(kind == FileKind::None ? name : base, kind, directory,
                    HasSeparator(path) ? path : JoinPath(directory, name));
}

std::optional<TQFileName> TQFileName::ParseDirectory(std::string_view text) {
  const std::string path(WithoutFinalSeparators(tq::os::NormalizeSeparators(text)));
  if (IsDots(path)) return TQFileName({}, FileKind::Directory, {}, path);
  // A bare ".cache" is refused, but "/home/.cache" has a separator and passes.
  if (!HasSeparator(path) && path.starts_with('.')) return std::nullopt;
  // "C:" gets its separator here, and "C:/" comes to the same result through the split below.
  if (IsDrive(path)) return TQFileName({}, FileKind::Directory, path, path + kSeparator);

  const auto [parent, name] = tq::SplitPath(path);
  if (!TQIsValidFileName(TQString(name))) return std::nullopt;
  return TQFileName(name, FileKind::Directory, parent, HasSeparator(path) ? path : JoinPath(parent, name));
}

namespace tq {

PathParts SplitPath(std::string_view path) {
  const std::string normal = os::NormalizeSeparators(path);
  const size_t separator = normal.rfind(kSeparator);
  if (separator == std::string::npos) return {std::string(kThisDirectory), normal};
  // "/a" splits into an empty directory and "a".
  return {normal.substr(0, separator), normal.substr(separator + 1)};
}

// The parts are views into the name, which must outlive them. "a.tar.gz" gives "a.tar" and "gz".
NameParts SplitExtension(std::string_view name) {
  const size_t dot = name.rfind('.');
  if (dot == std::string_view::npos) return {name, {}};
  return {name.substr(0, dot), name.substr(dot + 1)};
}

std::string AddExtension(std::string_view base, std::string_view extension) {
  std::string name(base);
  if (!extension.empty()) (name += '.') += extension;
  return name;
}

}  // namespace tq
