/*
 * Gives out the names, paths and times of a file that a descriptor stands for, and compares
 * descriptors. The parts are copied from a TQFileName, which has already applied the rules for
 * paths. The times are asked for anew at each call.
 */
#include "corekit/file_descriptor.h"

#include "corekit/file_operations.h"
#include "file_names/file_name.h"
#include "file_names/file_types.h"

// Paths that differ only in case count as equal.
bool TQFileLocation::operator==(const TQFileLocation& other) const {
  return directory_path_.CompareNoCase(other.directory_path_) == 0 && full_path_.CompareNoCase(other.full_path_) == 0;
}

TQFileDescriptor::TQFileDescriptor(const TQFileName& file_name)
    : TQFileDescriptor(file_name.name_, file_name.kind_, file_name.location_) {}

TQSuccess TQFileDescriptor::GetFullName(TQString& name) const {
  // "sales" of kind Universe gives "sales.unv". None is tested first, since its extension is empty
  // and would leave a "." at the end.
  name = kind_ == FileKind::None ? name_ : name_ + '.' + tq::GetExtension(kind_);
  return TQSuccess::Ok();
}

TQSuccess TQFileDescriptor::GetDirectoryPath(TQString& path) const {
  path = DirectoryPath();
  return TQSuccess::Ok();
}

TQSuccess TQFileDescriptor::GetPath(TQString& path) const {
  path = FullPath();
  return TQSuccess::Ok();
}

TQSuccess TQFileDescriptor::GetFileTime(TQFileTimeRecord& time) const { return TQFileGetWriteTime(*this, time); }

TQSuccess TQFileDescriptor::GetCreationTime(TQFileTimeRecord& time) const { return TQFileGetCreationTime(*this, time); }

TQSuccess TQFileDescriptor::GetModificationTime(TQFileTimeRecord& time) const {
  return TQFileGetModificationTime(*this, time);
}

TQSuccess TQFileDescriptor::GetLastAccessTime(TQFileTimeRecord& time) const { return TQFileGetAccessTime(*this, time); }

bool TQFileDescriptor::operator==(const TQFileDescriptor& other) const {
  return name_ == other.name_ && kind_ == other.kind_ && location_ == other.location_;
}
