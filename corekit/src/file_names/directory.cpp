/*
 * Answers where each kind of directory lies. Paths registered by the host come first, then
 * defaults worked out on demand, then the path registered for None. StartDirectories has to run
 * before anything can be registered, since SetPath fails without a map. The map holds plain
 * pointers to strings that this code allocates, replaces and deletes itself.
 */
#include "corekit/directory.h"

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "corekit/map.h"
#include "corekit/process_slot.h"
#include "file_names/directories.h"
#include "file_names/file_name.h"
#include "os/environment.h"
#include "os/file_system.h"
#include "os/path.h"

namespace {

namespace os = tq::os;
using os::UserFolder;

struct DefaultRule {
  DirectoryId id;
  std::optional<UserFolder> user_folder;  // nothing for what is shipped beside the libraries
  std::string_view subfolder;
};

// An id without a row here, such as Preferences, has no default and ends up with the path of None.
constexpr auto kDefaultRules = std::to_array<DefaultRule>({
    {DirectoryId::General, UserFolder::Data, ""},
    {DirectoryId::Installation, std::nullopt, ""},
    {DirectoryId::Configuration, UserFolder::Config, ""},
    {DirectoryId::UserLibraries, UserFolder::Data, "functions"},
    {DirectoryId::SqlScripts, UserFolder::Data, "sql-scripts"},
    {DirectoryId::Universes, UserFolder::Data, "universes"},
    {DirectoryId::Documents, UserFolder::Data, "documents"},
    {DirectoryId::Help, std::nullopt, "language"},
    {DirectoryId::Language, std::nullopt, "language"},
    {DirectoryId::Templates, UserFolder::Data, "templates"},
    {DirectoryId::Scripts, UserFolder::Data, "scripts"},
    {DirectoryId::LocalData, UserFolder::Data, "local"},
    {DirectoryId::SharedData, UserFolder::Data, "shared"},
    {DirectoryId::Marks, UserFolder::Data, "marks"},
});

// Each is worked out when it is first asked for, so a host that registers its own leaves no empty folders behind.
class DefaultDirectories {
 public:
  const TQString* Find(DirectoryId id) {
    const auto rule = std::ranges::find(kDefaultRules, id, &DefaultRule::id);
    if (rule == kDefaultRules.end()) return nullptr;
    const std::scoped_lock lock(mutex_);
    // The reference outlives the lock: elements of a std::map stay where they are, and a path once
    // filled is not written again. An empty one is worked out anew at the next call.
    TQString& path = paths_[id];
    if (path.IsEmpty()) path = Prepare(*rule);
    return &path;
  }

 private:
  // Documents becomes "documents" below the user's data folder, which is created. Help becomes
  // "language" below the library folder, which is not created because it has no user folder.
  static std::string Prepare(const DefaultRule& rule) {
    std::string path = rule.user_folder ? os::GetUserFolder(*rule.user_folder) : os::GetLibraryFolder();
    if (!rule.subfolder.empty()) path = os::JoinPath(path, rule.subfolder);
    // When this fails, the directory is missing like any other.
    if (rule.user_folder) os::MakeFolder(path);
    return path;
  }

  std::mutex mutex_;
  std::map<DirectoryId, TQString> paths_;
};

TQProcessSlot<TQMapULongLPVoid> registered_paths;
TQProcessSlot<DefaultDirectories> default_directories;

TQSuccess SetPath(DirectoryId id, std::string_view path) {
  TQMapULongLPVoid* map = registered_paths.Get();
  if (!map) return TQSuccess::Failure();
  void*& entry = (*map)[static_cast<uint32_t>(id)];
  // The new string is built before the old one is deleted, so the path may be a view into the very
  // entry being replaced. Pointers handed out earlier for this id end here.
  delete static_cast<TQString*>(std::exchange(entry, new TQString(os::NormalizeSeparators(path))));
  return TQSuccess::Ok();
}

}  // namespace

TQSuccess TQDirectory::GetNamedPath(TQString& path) const {
  path = descriptor_.FullPath() + os::kSeparator + descriptor_.GetName();
  return TQSuccess::Ok();
}

// Refuses an id that already has an entry, where TQSetDirectory replaces it. None, Current and
// Program are taken from the start.
TQSuccess TQRegisterDirectory(const TQDirectory& directory, DirectoryId id) {
  return tq::FindRegisteredDirectory(id) ? TQSuccess::Failure() : TQSetDirectory(directory, id);
}

TQSuccess TQSetDirectory(const TQDirectory& directory, DirectoryId id) {
  return SetPath(id, directory.GetFileDescriptor().FullPath().View());
}

// The order of calls matters: Installation copies Program and ignores the name, and the four ids
// after it lie below Installation, so they fail until that is registered. A default path does not
// count as registered. Preferences is accepted, but nothing is stored for it.
TQSuccess TQRegisterDerivedDirectory(const TQString& name, DirectoryId id) {
  switch (id) {
    case DirectoryId::Preferences:
      return TQSuccess::Ok();
    case DirectoryId::Installation: {
      const TQString* program = tq::FindRegisteredDirectory(DirectoryId::Program);
      return program ? SetPath(id, program->View()) : TQSuccess::Failure();
    }
    case DirectoryId::Configuration:
    case DirectoryId::SqlScripts:
    case DirectoryId::Scripts:
    case DirectoryId::LocalData: {
      const TQString* installation = tq::FindRegisteredDirectory(DirectoryId::Installation);
      // A ".." in the name could lead out of the installation.
      if (!installation || os::HasParentComponent(name.View())) return TQSuccess::Failure();
      return SetPath(id, os::JoinPath(installation->View(), name.View()));
    }
    default:
      return TQSuccess::Failure();
  }
}

// Null only when None is not registered either, as before StartDirectories.
const TQString* TQGetDirectoryPath(DirectoryId id) {
  const TQString* path = tq::FindRegisteredDirectory(id);
  if (DefaultDirectories* defaults = default_directories.Get(); !path && defaults) path = defaults->Find(id);
  return path ? path : tq::FindRegisteredDirectory(DirectoryId::None);
}

TQMapULongLPVoid* TQGetDirectoryMap() { return registered_paths.Get(); }

void TQSetDirectoryMap(TQMapULongLPVoid* map) { registered_paths.Set(map); }

namespace tq {

void StartDirectories() {
  // The old strings must be deleted while the old map can still be walked.
  StopDirectories();
  registered_paths.Reset(std::make_unique<TQMapULongLPVoid>());
  default_directories.Reset(std::make_unique<DefaultDirectories>());
  SetPath(DirectoryId::None, {});
  SetPath(DirectoryId::Current, kThisDirectory);
  SetPath(DirectoryId::Program, os::GetLibraryFolder());
}

void StopDirectories() {
  if (const TQMapULongLPVoid* map = registered_paths.Get()) {
    // The map knows only void pointers, so dropping it would not free the strings.
    for (const auto& [id, path] : *map) delete static_cast<TQString*>(path);
  }
  registered_paths.Reset();
  default_directories.Reset();
}

const TQString* FindRegisteredDirectory(DirectoryId id) {
  // Stays null when there is no map to look in.
  void* path = nullptr;
  if (const TQMapULongLPVoid* map = registered_paths.Get()) map->Lookup(static_cast<uint32_t>(id), path);
  return static_cast<const TQString*>(path);
}

}  // namespace tq
