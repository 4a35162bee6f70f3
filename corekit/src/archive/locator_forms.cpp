/*
 * Defines the stored form of file descriptors and directories, field by field. Each reading
 * operator must take the fields in the order in which its writing counterpart puts them. A
 * directory begins with its descriptor, so a change to the descriptor's fields changes the stored
 * form of both.
 */
#include "corekit/archive.h"
#include "corekit/directory.h"
#include "corekit/file_descriptor.h"

TQInArchive& TQInArchive::operator>>(TQFileDescriptor& descriptor) {
  auto kind = static_cast<int32_t>(descriptor.kind_);
  *this >> descriptor.name_ >> kind >> descriptor.DirectoryPath() >> descriptor.FullPath();
  descriptor.kind_ = static_cast<FileKind>(kind);
  return *this;
}

TQOutArchive& TQOutArchive::operator<<(const TQFileDescriptor& descriptor) {
  return *this << descriptor.name_ << static_cast<int32_t>(descriptor.kind_) << descriptor.DirectoryPath()
               << descriptor.FullPath();
}

TQInArchive& TQInArchive::operator>>(TQDirectory& directory) {
  return *this >> directory.descriptor_ >> directory.first_counter_ >> directory.second_counter_ >> directory.limit_ >>
         directory.search_pattern_;
}

TQOutArchive& TQOutArchive::operator<<(const TQDirectory& directory) {
  return *this << directory.descriptor_ << directory.first_counter_ << directory.second_counter_ << directory.limit_
               << directory.search_pattern_;
}
