#pragma once

#include <cstdint>

#include "corekit/directory.h"
#include "corekit/file.h"
#include "corekit/file_descriptor.h"
#include "corekit/file_kind.h"
#include "corekit/first.h"
#include "corekit/string.h"

class TQListLPTQFirst;

// Makes descriptors, directories and files.
//
// Whatever it returns belongs to the caller, and null means that it could not be made. The Destroy operations are a
// plain delete, so a std::unique_ptr does as well. "Create" makes an object; only "Make" touches the disk.
//
// A name that is joined to a directory may be "." or have several components, but is refused when one of them is "..".
// The forms that take a path accept any.
class TQ_EXPORT TQFileManager : public TQFirst {
 public:
  // Null when the type has no name or its directory does not exist.
  TQFileDescriptor* CreateFileDescriptor(TQInternalFileType type) const;
  // In the kind's home directory, whether that exists or not.
  TQFileDescriptor* CreateFileDescriptor(const TQString& name, FileKind kind) const;
  TQFileDescriptor* CreateFileDescriptor(const TQDirectory& directory, const TQString& name, FileKind kind) const;
  // Null when the directory does not exist.
  TQFileDescriptor* CreateFileDescriptor(DirectoryId directory, const TQString& name, FileKind kind) const;
  TQFileDescriptor* CreateFileDescriptor(const TQFileDescriptor& other) const;
  // The extension decides the kind. Null for a path that ends with a separator or a ".".
  TQFileDescriptor* CreateFileDescriptorFromPath(const TQString& path, const TQString& extension = {}) const;
  // With neither a name nor an extension, this describes the directory itself.
  TQFileDescriptor* CreateFileDescriptorFromParts(const TQString& directory_path, const TQString& name,
                                                  const TQString& extension) const;
  // A fresh name in the user's temporary directory. No file is created.
  TQFileDescriptor* CreateTemporaryFileDescriptor() const;
  TQSuccess DestroyFileDescriptor(TQFileDescriptor* descriptor) const;
  // Destroys the descriptors and empties the list.
  void DestroyFileList(TQListLPTQFirst& descriptors) const;

  // These three give null unless the directory exists.
  TQDirectory* CreateDirectory(DirectoryId id) const;
  // The directory that holds the file.
  TQDirectory* CreateDirectory(const TQFileDescriptor& file) const;
  TQDirectory* CreateDirectory(const TQDirectory& parent, const TQString& name) const;
  TQDirectory* CreateDirectory(const TQDirectory& other) const;
  // The sub-directory, which is made when it is missing.
  TQDirectory* MakeDirectory(const TQDirectory& parent, const TQString& name) const;
  // A missing directory gives null or, with "create", is made.
  TQDirectory* CreateDirectoryFromPath(const TQString& path, bool create) const;
  TQDirectory* CreateDirectoryFromPath(const TQString& parent_path, const TQString& name, bool create) const;
  TQSuccess DestroyDirectory(TQDirectory* directory) const;

  // Fails when the sub-directory exists already.
  TQSuccess MakeSubdirectory(const TQDirectory& parent, const TQString& name) const;
  // These delete the files and then the directory; a sub-directory stays, and makes them fail. On success the first
  // destroys the object too. The second refuses a name that means the parent itself.
  TQSuccess RemoveDirectory(TQDirectory* directory) const;
  TQSuccess RemoveDirectory(const TQDirectory& parent, const TQString& name) const;

  bool IsDirectory(const TQDirectory& parent, const TQString& name) const;
  bool IsDirectory(const TQFileDescriptor& descriptor) const;
  bool IsDirectory(const TQDirectory& directory) const;

  // A closed file, when there is nothing under that name yet or it can be written.
  TQFile* CreateFile(const TQFileDescriptor& descriptor) const;
  TQFile* CreateFile(TQInternalFileType type) const;
  TQFile* CreateFile(const TQDirectory& directory, const TQString& name, FileKind kind) const;
  TQFile* CreateFile(DirectoryId directory, const TQString& name, FileKind kind) const;
  // Likewise.
  TQAppendFile* CreateAppendFile(const TQFileDescriptor& descriptor) const;
  TQAppendFile* CreateAppendFile(TQInternalFileType type) const;
  TQAppendFile* CreateAppendFile(const TQDirectory& directory, const TQString& name, FileKind kind) const;
  TQAppendFile* CreateAppendFile(DirectoryId directory, const TQString& name, FileKind kind) const;
  // A closed file, when it exists and can be read.
  TQReadFile* CreateReadFile(const TQFileDescriptor& descriptor) const;
  TQReadFile* CreateReadFile(TQInternalFileType type) const;
  TQReadFile* CreateReadFile(const TQDirectory& directory, const TQString& name, FileKind kind) const;
  TQReadFile* CreateReadFile(DirectoryId directory, const TQString& name, FileKind kind) const;
  TQSuccess DestroyFile(TQFile* file) const;

  // Whether the file exists, is no directory and allows the access.
  bool CanCreateFile(const TQFileDescriptor& descriptor) const;
  bool CanCreateAppendFile(const TQFileDescriptor& descriptor) const;
  bool CanCreateReadFile(const TQFileDescriptor& descriptor) const;

  // corekit/file_operations.h has the contracts of these.
  bool Exists(const TQFileDescriptor& file) const;
  bool Exists(const TQDirectory& directory) const { return IsDirectory(directory); }
  bool IsNewer(const TQFileDescriptor& file, const TQFileDescriptor& other) const;
  TQSuccess Copy(const TQFileDescriptor& destination, const TQFileDescriptor& source) const;
  TQSuccess Move(const TQFileDescriptor& destination, const TQFileDescriptor& source) const;
  TQSuccess DeleteDiskFile(const TQFileDescriptor& file) const;
  // Keeps the directory and the kind, and never overwrites.
  TQSuccess Rename(const TQFileDescriptor& file, const TQString& new_name) const;
};

// Null while the library is not started.
TQ_EXPORT TQFileManager* TQGetFileManager();
TQ_EXPORT void TQSetFileManager(TQFileManager* manager);

// The file manager and the well-known directories. TQBaseStart and TQBaseStop call these.
TQ_EXPORT TQSuccess TQFilesStart(uint16_t application_id);
TQ_EXPORT void TQFilesStop();
