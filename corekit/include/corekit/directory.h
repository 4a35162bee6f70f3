#pragma once

#include <cstdint>

#include "corekit/file_descriptor.h"
#include "corekit/file_kind.h"
#include "corekit/first.h"
#include "corekit/string.h"

class TQMapULongLPVoid;

// Names a directory. The file manager makes these; from then on they are plain values.
class TQ_EXPORT TQDirectory : public TQFirst {
 public:
  TQDirectory() = default;
  explicit TQDirectory(const TQFileDescriptor& descriptor) : descriptor_(descriptor) {}

  const TQFileDescriptor& GetFileDescriptor() const { return descriptor_; }
  TQFileDescriptor& GetFileDescriptor() { return descriptor_; }

  TQSuccess GetPath(TQString& path) const { return descriptor_.GetPath(path); }
  // The path, a separator and the name, although the path of a sub-directory ends with that name already.
  TQSuccess GetNamedPath(TQString& path) const;

 private:
  friend class TQInArchive;
  friend class TQOutArchive;

  static constexpr int32_t kDefaultLimit = 50;

  TQFileDescriptor descriptor_;
  // These four belong to the stored form, and mean nothing to the kernel.
  uint16_t first_counter_ = 0;
  uint16_t second_counter_ = 0;
  int32_t limit_ = kDefaultLimit;
  TQString search_pattern_ = "*.*";
};

// The well-known directories.
//
// None, Program and Current are registered when the library starts. Every other named id but Preferences has a default
// that serves until the host registers its own: shipped things lie beside the libraries, and the user's in folders of
// the user's, which are created when first asked for. Register directories before other threads use them.

// Fails, changing nothing, when the id is registered already.
TQ_EXPORT TQSuccess TQRegisterDirectory(const TQDirectory& directory, DirectoryId id);
// Registers or replaces.
TQ_EXPORT TQSuccess TQSetDirectory(const TQDirectory& directory, DirectoryId id);
// Makes Installation a copy of Program; or, once Installation is registered, makes Configuration, SqlScripts, Scripts
// or LocalData its sub-directory of this name. Preferences is accepted and ignored, and any other id fails.
TQ_EXPORT TQSuccess TQRegisterDerivedDirectory(const TQString& name, DirectoryId id);

// Valid until the id is set again or the library starts or stops. Null while the library is not started.
TQ_EXPORT const TQString* TQGetDirectoryPath(DirectoryId id);

// What is registered: from each id to a TQString, which is deleted with the map when the library stops.
TQ_EXPORT TQMapULongLPVoid* TQGetDirectoryMap();
TQ_EXPORT void TQSetDirectoryMap(TQMapULongLPVoid* map);
