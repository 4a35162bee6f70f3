#pragma once

#include <optional>
#include <string_view>

#include "corekit/directory.h"
#include "corekit/file_kind.h"
#include "corekit/first.h"
#include "corekit/list.h"
#include "corekit/regexp.h"
#include "corekit/string.h"

// One way for a directory's entry to be accepted: by its extension, by its base name, or by both. Case is ignored.
class TQ_EXPORT TQFileFilter : public TQFirst {
 public:
  explicit TQFileFilter(FileKind kind) : kind_(kind) {}
  // The pattern is a TQRegExp, and must match the whole base name.
  TQFileFilter(FileKind kind, const TQString& pattern);

  // The kind Directory accepts every directory, whatever the pattern.
  bool Accepts(std::string_view directory_path, std::string_view entry) const;

 private:
  FileKind kind_;
  std::optional<TQRegExp> pattern_;
};

// Lists the entries of a directory that at least one of its filters accepts.
class TQ_EXPORT TQFileFinder : public TQFirst {
 public:
  explicit TQFileFinder(const TQDirectory& directory) : directory_(directory.GetFileDescriptor()) {}
  ~TQFileFinder() override { RemoveFilters(); }

  TQPosition AddFileKind(FileKind kind) { return filters_.AddHead(new TQFileFilter(kind)); }
  TQPosition AddFileKind(FileKind kind, const TQString& pattern) {
    return filters_.AddHead(new TQFileFilter(kind, pattern));
  }
  TQPosition AddFilePattern(const TQString& pattern) { return AddFileKind(FileKind::Any, pattern); }
  void RemoveFilters();

  // Adds a new TQFileDescriptor for each entry, which the caller gives back with TQFileManager::DestroyFileList. Each
  // goes to the head, so the list runs from the last name to the first. "." is listed, as the directory itself, and
  // ".." is not.
  void ListFiles(TQListLPTQFirst& descriptors) const;

 private:
  TQFileDescriptor directory_;
  TQListLPTQFirst filters_;
};
