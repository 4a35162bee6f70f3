#include "corekit/file_manager.h"

#include <array>
#include <cstdio>
#include <memory>
#include <optional>

#include "corekit/file_operations.h"
#include "corekit/file_type_registry.h"
#include "corekit/list.h"
#include "corekit/process_slot.h"
#include "file_names/directories.h"
#include "file_names/file_name.h"
#include "file_names/file_types.h"
#include "os/environment.h"
#include "os/file_system.h"
#include "os/path.h"

namespace {

namespace os = tq::os;

TQProcessSlot<TQFileManager> process_manager;

TQFileDescriptor* NewDescriptor(const std::optional<TQFileName>& name) {
  return name ? new TQFileDescriptor(*name) : nullptr;
}

bool IsOnDisk(const std::optional<TQFileName>& directory) {
  return directory && os::IsFolder(directory->FullPath().View());
}

TQDirectory* NewDirectory(const std::optional<TQFileName>& name, bool make_if_missing = false) {
  // Looking again afterwards also finds a directory that another process made first.
  if (name && make_if_missing && !IsOnDisk(name)) TQMakeDirectory(name->FullPath());
  return IsOnDisk(name) ? new TQDirectory(TQFileDescriptor(*name)) : nullptr;
}

// "", ".", "./" and the like.
bool MeansParentItself(std::string_view name) {
  return name.find_first_not_of("./\\") == std::string_view::npos && name.find("..") == std::string_view::npos;
}

bool IsMissing(const TQFileDescriptor& descriptor) { return !os::Exists(descriptor.FullPath().View()); }

// Makes a file over a descriptor that was made for the purpose, if it was.
template <class File>
File* NewFile(const TQFileManager& manager, File* (TQFileManager::*create)(const TQFileDescriptor&) const,
              const auto&... place) {
  const std::unique_ptr<TQFileDescriptor> descriptor(manager.CreateFileDescriptor(place...));
  return descriptor ? (manager.*create)(*descriptor) : nullptr;
}

TQSuccess Destroy(const TQFirst* object) {
  delete object;
  return TQSuccess::Ok();
}

}  // namespace

// Descriptors.

TQFileDescriptor* TQFileManager::CreateFileDescriptor(TQInternalFileType type) const {
  const TQFileTypeRegistry* types = TQGetFileTypeRegistry();
  TQString name;
  if (!types || !types->GetTypeName(name, type)) return nullptr;
  return CreateFileDescriptor(types->GetTypeDirectory(type), name, types->GetTypeKind(type));
}

TQFileDescriptor* TQFileManager::CreateFileDescriptor(const TQString& name, FileKind kind) const {
  return NewDescriptor(TQFileName::OfFile(tq::GetKindDirectory(kind), name, kind));
}

TQFileDescriptor* TQFileManager::CreateFileDescriptor(const TQDirectory& directory, const TQString& name,
                                                      FileKind kind) const {
  return NewDescriptor(TQFileName::OfFile(directory, name, kind));
}

TQFileDescriptor* TQFileManager::CreateFileDescriptor(DirectoryId directory, const TQString& name,
                                                      FileKind kind) const {
  const std::unique_ptr<TQDirectory> found(CreateDirectory(directory));
  return found ? CreateFileDescriptor(*found, name, kind) : nullptr;
}

TQFileDescriptor* TQFileManager::CreateFileDescriptor(const TQFileDescriptor& other) const {
  return new TQFileDescriptor(other);
}

TQFileDescriptor* TQFileManager::CreateFileDescriptorFromPath(const TQString& path, const TQString& extension) const {
  return NewDescriptor(TQFileName::ParseFile(tq::AddExtension(path.View(), extension.View())));
}

TQFileDescriptor* TQFileManager::CreateFileDescriptorFromParts(const TQString& directory_path, const TQString& name,
                                                               const TQString& extension) const {
  const std::string file = tq::AddExtension(name.View(), extension.View());
  if (file.empty()) return CreateFileDescriptorFromPath(directory_path);
  return NewDescriptor(TQFileName::ParseFile(os::JoinPath(directory_path.View(), file)));
}

TQFileDescriptor* TQFileManager::CreateTemporaryFileDescriptor() const {
  const std::string folder = os::GetUserFolder(os::UserFolder::Cache);
  if (!os::IsFolder(folder)) return nullptr;

  std::array<char, sizeof "ffff"> prefix{};
  std::snprintf(prefix.data(), prefix.size(), "%04x", os::GetProcessId() & UINT16_MAX);
  const auto [path, error] = os::MakeUniquePath(folder, prefix.data());
  return error ? nullptr : NewDescriptor(TQFileName::ParseFile(path));
}

TQSuccess TQFileManager::DestroyFileDescriptor(TQFileDescriptor* descriptor) const { return Destroy(descriptor); }

void TQFileManager::DestroyFileList(TQListLPTQFirst& descriptors) const {
  for (const TQFirst* descriptor : descriptors) Destroy(descriptor);
  descriptors.RemoveAll();
}

// Directories.

TQDirectory* TQFileManager::CreateDirectory(DirectoryId id) const { return NewDirectory(TQFileName::OfDirectory(id)); }

TQDirectory* TQFileManager::CreateDirectory(const TQFileDescriptor& file) const {
  return NewDirectory(TQFileName::OfHolder(file));
}

TQDirectory* TQFileManager::CreateDirectory(const TQDirectory& parent, const TQString& name) const {
  return NewDirectory(TQFileName::OfSubdirectory(parent, name));
}

TQDirectory* TQFileManager::CreateDirectory(const TQDirectory& other) const { return new TQDirectory(other); }

TQDirectory* TQFileManager::MakeDirectory(const TQDirectory& parent, const TQString& name) const {
  return NewDirectory(TQFileName::OfSubdirectory(parent, name), /*make_if_missing=*/true);
}

TQDirectory* TQFileManager::CreateDirectoryFromPath(const TQString& path, bool create) const {
  return NewDirectory(TQFileName::ParseDirectory(path.View()), create);
}

TQDirectory* TQFileManager::CreateDirectoryFromPath(const TQString& parent_path, const TQString& name,
                                                    bool create) const {
  return NewDirectory(TQFileName::ParseDirectory(os::JoinPath(parent_path.View(), name.View())), create);
}

TQSuccess TQFileManager::DestroyDirectory(TQDirectory* directory) const { return Destroy(directory); }

TQSuccess TQFileManager::MakeSubdirectory(const TQDirectory& parent, const TQString& name) const {
  const std::optional<TQFileName> directory = TQFileName::OfSubdirectory(parent, name);
  return directory ? TQMakeDirectory(directory->FullPath()) : TQSuccess::Failure();
}

TQSuccess TQFileManager::RemoveDirectory(TQDirectory* directory) const {
  if (!directory || !TQRemoveDirectory(directory->GetFileDescriptor().FullPath(), nullptr)) return TQSuccess::Failure();
  return Destroy(directory);
}

TQSuccess TQFileManager::RemoveDirectory(const TQDirectory& parent, const TQString& name) const {
  const std::optional<TQFileName> directory = TQFileName::OfSubdirectory(parent, name);
  if (!directory || MeansParentItself(name.View())) return TQSuccess::Failure();
  return TQRemoveDirectory(directory->FullPath(), nullptr);
}

bool TQFileManager::IsDirectory(const TQDirectory& parent, const TQString& name) const {
  return IsOnDisk(TQFileName::OfSubdirectory(parent, name));
}

bool TQFileManager::IsDirectory(const TQFileDescriptor& descriptor) const { return TQIsDirectory(descriptor); }

bool TQFileManager::IsDirectory(const TQDirectory& directory) const {
  return TQIsDirectory(directory.GetFileDescriptor());
}

// Files.

TQFile* TQFileManager::CreateFile(const TQFileDescriptor& descriptor) const {
  return IsMissing(descriptor) || CanCreateFile(descriptor) ? new TQFile(descriptor) : nullptr;
}

TQFile* TQFileManager::CreateFile(TQInternalFileType type) const {
  return NewFile(*this, &TQFileManager::CreateFile, type);
}

TQFile* TQFileManager::CreateFile(const TQDirectory& directory, const TQString& name, FileKind kind) const {
  return NewFile(*this, &TQFileManager::CreateFile, directory, name, kind);
}

TQFile* TQFileManager::CreateFile(DirectoryId directory, const TQString& name, FileKind kind) const {
  return NewFile(*this, &TQFileManager::CreateFile, directory, name, kind);
}

TQAppendFile* TQFileManager::CreateAppendFile(const TQFileDescriptor& descriptor) const {
  return IsMissing(descriptor) || CanCreateAppendFile(descriptor) ? new TQAppendFile(descriptor) : nullptr;
}

TQAppendFile* TQFileManager::CreateAppendFile(TQInternalFileType type) const {
  return NewFile(*this, &TQFileManager::CreateAppendFile, type);
}

TQAppendFile* TQFileManager::CreateAppendFile(const TQDirectory& directory, const TQString& name, FileKind kind) const {
  return NewFile(*this, &TQFileManager::CreateAppendFile, directory, name, kind);
}

TQAppendFile* TQFileManager::CreateAppendFile(DirectoryId directory, const TQString& name, FileKind kind) const {
  return NewFile(*this, &TQFileManager::CreateAppendFile, directory, name, kind);
}

TQReadFile* TQFileManager::CreateReadFile(const TQFileDescriptor& descriptor) const {
  return CanCreateReadFile(descriptor) ? new TQReadFile(descriptor) : nullptr;
}

TQReadFile* TQFileManager::CreateReadFile(TQInternalFileType type) const {
  return NewFile(*this, &TQFileManager::CreateReadFile, type);
}

TQReadFile* TQFileManager::CreateReadFile(const TQDirectory& directory, const TQString& name, FileKind kind) const {
  return NewFile(*this, &TQFileManager::CreateReadFile, directory, name, kind);
}

TQReadFile* TQFileManager::CreateReadFile(DirectoryId directory, const TQString& name, FileKind kind) const {
  return NewFile(*this, &TQFileManager::CreateReadFile, directory, name, kind);
}

TQSuccess TQFileManager::DestroyFile(TQFile* file) const { return Destroy(file); }

bool TQFileManager::CanCreateFile(const TQFileDescriptor& descriptor) const {
  return !TQIsDirectory(descriptor) && TQFileIsWritable(descriptor);
}

bool TQFileManager::CanCreateAppendFile(const TQFileDescriptor& descriptor) const {
  return !TQIsDirectory(descriptor) && TQFileCanWrite(descriptor);
}

bool TQFileManager::CanCreateReadFile(const TQFileDescriptor& descriptor) const {
  return !TQIsDirectory(descriptor) && TQFileCanRead(descriptor);
}

// Operations by name.

bool TQFileManager::Exists(const TQFileDescriptor& file) const { return TQFileExists(file); }

bool TQFileManager::IsNewer(const TQFileDescriptor& file, const TQFileDescriptor& other) const {
  return TQFileIsNewer(file, other);
}

TQSuccess TQFileManager::Copy(const TQFileDescriptor& destination, const TQFileDescriptor& source) const {
  return TQFileCopy(destination, source);
}

TQSuccess TQFileManager::Move(const TQFileDescriptor& destination, const TQFileDescriptor& source) const {
  return TQFileMove(destination, source);
}

TQSuccess TQFileManager::DeleteDiskFile(const TQFileDescriptor& file) const { return TQFileDelete(file); }

TQSuccess TQFileManager::Rename(const TQFileDescriptor& file, const TQString& new_name) const {
  const std::unique_ptr<TQDirectory> directory(CreateDirectory(file));
  if (!directory) return TQSuccess::Failure();
  const std::optional<TQFileName> renamed = TQFileName::OfFile(*directory, new_name, file.GetKind());
  return renamed ? TQFileRename(file, TQFileDescriptor(*renamed)) : TQSuccess::Failure();
}

// The process's manager.

TQFileManager* TQGetFileManager() { return process_manager.Get(); }

void TQSetFileManager(TQFileManager* manager) { process_manager.Set(manager); }

TQSuccess TQFilesStart(uint16_t /*application_id*/) {
  // An application that is running already may hold on to its manager.
  if (!process_manager.Get()) process_manager.Reset(std::make_unique<TQFileManager>());
  if (!process_manager.Get()) return TQSuccess::Failure();
  tq::StartDirectories();
  return TQSuccess::Ok();
}

void TQFilesStop() {
  process_manager.Reset();
  tq::StopDirectories();
}
