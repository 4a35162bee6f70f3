#pragma once

#include <cstdint>

#include "corekit/file_kind.h"
#include "corekit/first.h"
#include "corekit/string.h"

class TQFileName;

struct TQFileTimeRecord {
  friend bool operator==(const TQFileTimeRecord&, const TQFileTimeRecord&) = default;

  uint16_t second = 0;
  uint16_t minute = 0;
  uint16_t hour = 0;
  uint16_t day = 0;
  uint16_t month = 0;  // 1 to 12
  uint16_t year = 0;   // all four digits
};

// Where a file lies: the path of its directory, and its own.
class TQ_EXPORT TQFileLocation : public TQFirst {
 public:
  TQFileLocation() = default;
  TQFileLocation(const TQString& directory_path, const TQString& full_path)
      : directory_path_(directory_path), full_path_(full_path) {}

  const TQString& DirectoryPath() const { return directory_path_; }
  const TQString& FullPath() const { return full_path_; }
  TQString& DirectoryPath() { return directory_path_; }
  TQString& FullPath() { return full_path_; }

  // Ignores case.
  bool operator==(const TQFileLocation& other) const;

 private:
  TQString directory_path_;
  TQString full_path_;
};

// Names a file or a directory, which need not exist. The file manager makes descriptors; from then on they are plain
// values. The full path alone decides which file is meant.
class TQ_EXPORT TQFileDescriptor : public TQFirst {
 public:
  TQFileDescriptor() = default;
  explicit TQFileDescriptor(const TQFileName& file_name);
  TQFileDescriptor(const TQString& name, FileKind kind, const TQFileLocation& location)
      : name_(name), kind_(kind), location_(location) {}

  // The name without its directory, and without the extension that its kind stands for.
  const char* GetName() const { return name_; }
  TQString& GetName(TQString& name) const { return name = name_; }
  // The name, and for every kind but None a "." and the kind's extension, even when that is empty.
  TQSuccess GetFullName(TQString& name) const;
  FileKind GetKind() const { return kind_; }

  const TQString& DirectoryPath() const { return location_.DirectoryPath(); }
  const TQString& FullPath() const { return location_.FullPath(); }
  TQString& DirectoryPath() { return location_.DirectoryPath(); }
  TQString& FullPath() { return location_.FullPath(); }
  TQSuccess GetDirectoryPath(TQString& path) const;
  TQSuccess GetPath(TQString& path) const;

  // The time of the last write, in UTC. Fails unless the file can be opened.
  TQSuccess GetFileTime(TQFileTimeRecord& time) const;
  // In local time.
  TQSuccess GetCreationTime(TQFileTimeRecord& time) const;
  TQSuccess GetModificationTime(TQFileTimeRecord& time) const;
  TQSuccess GetLastAccessTime(TQFileTimeRecord& time) const;

  // Case counts in the names, and not in the locations.
  bool operator==(const TQFileDescriptor& other) const;

 private:
  friend class TQInArchive;
  friend class TQOutArchive;

  TQString name_;
  FileKind kind_ = FileKind::None;
  TQFileLocation location_;
};
