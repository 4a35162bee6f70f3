#include "corekit/file_finder.h"

#include <algorithm>

#include "corekit/file_operations.h"
#include "file_names/file_name.h"
#include "file_names/file_types.h"
#include "os/file_system.h"
#include "os/path.h"

namespace {

TQString ToUpper(std::string_view text) {
  TQString upper(text);
  upper.MakeUpper();
  return upper;
}

}  // namespace

TQFileFilter::TQFileFilter(FileKind kind, const TQString& pattern)
    : kind_(kind), pattern_(std::in_place, ToUpper(pattern.View())) {}

bool TQFileFilter::Accepts(std::string_view directory_path, std::string_view entry) const {
  if (kind_ == FileKind::Directory) return tq::os::IsFolder(tq::os::JoinPath(directory_path, entry));
  const auto [base, extension] = tq::SplitExtension(entry);
  if (kind_ != FileKind::Any && tq::GetExtension(kind_).CompareNoCase(extension) != 0) return false;
  if (!pattern_) return true;
  const TQString upper = ToUpper(base);
  return pattern_->Match(upper.View()) == upper.View();
}

void TQFileFinder::RemoveFilters() {
  while (!filters_.IsEmpty()) delete filters_.RemoveHead();
}

void TQFileFinder::ListFiles(TQListLPTQFirst& descriptors) const {
  const std::string_view path = directory_.FullPath().View();
  TQListTQString entries;
  TQListDirectory(directory_.FullPath(), "*.*", /*cut_at_dot=*/false, entries);

  for (const TQString& entry : entries) {
    const auto accepts = [&](const TQFirst* filter) {
      return static_cast<const TQFileFilter*>(filter)->Accepts(path, entry.View());
    };
    if (entry == tq::kParentDirectory || std::none_of(filters_.begin(), filters_.end(), accepts)) continue;
    const std::optional<TQFileName> name =
        TQFileName::ParseFile(entry == tq::kThisDirectory ? path : tq::os::JoinPath(path, entry.View()));
    if (name) descriptors.AddHead(new TQFileDescriptor(*name));
  }
}
