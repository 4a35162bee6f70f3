#include "corekit/file_operations.h"

#include <cstring>
#include <string>
#include <vector>

#include "corekit/list.h"
#include "file_names/file_name.h"
#include "files/file_call.h"
#include "os/code_page.h"
#include "os/file_system.h"
#include "os/path.h"

namespace {

namespace os = tq::os;
using tq::CheckCall;
using tq::FileCall;

std::string_view PathOf(const TQFileDescriptor& file) { return file.FullPath().View(); }

bool HasAccess(const TQFileDescriptor& file, os::Access access, FileCall call) {
  return CheckCall(call, os::CheckAccess(PathOf(file), access)).IsSuccess();
}

std::error_code MoveFile(std::string_view source, std::string_view destination) {
  std::error_code error = os::Rename(source, destination);
  if (error != std::errc::cross_device_link) return error;
  error = os::CopyFile(source, destination);
  return error ? error : os::RemoveFile(source);
}

// Going back to the last "*" alone is enough, so no pattern takes exponential time.
bool MatchesWildcards(std::string_view name, std::string_view pattern) {
  size_t next = 0;
  size_t after_star = std::string_view::npos;
  size_t star_end = 0;
  for (size_t at = 0; at < name.size();) {
    const char wanted = next < pattern.size() ? pattern[next] : '\0';
    if (wanted == '*') {
      after_star = ++next;
      star_end = at;
    } else if (wanted == '?' || os::ToLower(wanted) == os::ToLower(name[at])) {
      ++next;
      ++at;
    } else if (after_star != std::string_view::npos) {
      next = after_star;
      at = ++star_end;
    } else {
      return false;
    }
  }
  return pattern.find_first_not_of('*', next) == std::string_view::npos;
}

bool MatchesPattern(std::string_view name, std::string_view pattern) {
  // Any extension includes none at all.
  constexpr std::string_view kAnyExtension = ".*";
  return pattern.empty() || MatchesWildcards(name, pattern) ||
         (pattern.ends_with(kAnyExtension) &&
          MatchesWildcards(name, pattern.substr(0, pattern.size() - kAnyExtension.size())));
}

std::vector<std::string> FindEntries(std::string_view path, std::string_view pattern) {
  auto [names, error] = os::ListFolder(path);
  std::erase_if(names, [&](const std::string& name) { return !MatchesPattern(name, pattern); });
  if (!error && names.empty()) error = make_error_code(std::errc::no_such_file_or_directory);
  CheckCall(FileCall::List, error);
  return std::move(names);
}

}  // namespace

bool TQFileCanRead(const TQFileDescriptor& file) { return HasAccess(file, os::Access::Read, FileCall::CanRead); }

bool TQFileCanWrite(const TQFileDescriptor& file) { return HasAccess(file, os::Access::Write, FileCall::CanWrite); }

bool TQFileIsWritable(const TQFileDescriptor& file) { return HasAccess(file, os::Access::Write, FileCall::IsWritable); }

bool TQFileExists(const TQFileDescriptor& file) {
  return !os::CheckAccess(PathOf(file), os::Access::Read) && !TQIsDirectory(file);
}

TQSuccess TQFileDelete(const TQFileDescriptor& file) { return TQSuccess::If(!os::RemoveFile(PathOf(file))); }

TQSuccess TQFileCopy(const TQFileDescriptor& destination, const TQFileDescriptor& source) {
  return TQSuccess::If(!os::CopyFile(PathOf(source), PathOf(destination)));
}

TQSuccess TQFileMove(const TQFileDescriptor& destination, const TQFileDescriptor& source) {
  return CheckCall(FileCall::Move, MoveFile(PathOf(source), PathOf(destination)));
}

TQSuccess TQFileRename(const TQFileDescriptor& source, const TQFileDescriptor& destination) {
  return CheckCall(FileCall::Rename, os::Exists(PathOf(destination)) ? make_error_code(std::errc::file_exists)
                                                                     : MoveFile(PathOf(source), PathOf(destination)));
}

bool TQIsDirectory(const char* path) { return os::IsFolder(TQTextView(path)); }

bool TQIsDirectory(const TQFileDescriptor& file) { return os::IsFolder(PathOf(file)); }

TQSuccess TQMakeDirectory(const char* path) {
  return CheckCall(FileCall::MakeDirectory, os::MakeFolder(TQTextView(path)));
}

void TQListDirectory(const char* path, const char* pattern, bool cut_at_dot, TQListTQString& names) {
  if (TQTextView(path).empty()) return;
  names.RemoveAll();
  for (std::string_view name : FindEntries(path, TQTextView(pattern))) {
    if (cut_at_dot) name = name.substr(0, name.find('.'));
    if (!name.empty()) names.AddTail(TQString(name));
  }
}

TQSuccess TQRemoveDirectory(const char* path, const char* pattern) {
  const TQTextView directory(path);
  for (const std::string& name : FindEntries(directory, TQTextView(pattern))) {
    if (name == tq::kThisDirectory || name == tq::kParentDirectory) continue;
    CheckCall(FileCall::EmptyDirectory, os::RemoveFile(os::JoinPath(directory, name)));
  }
  return CheckCall(FileCall::RemoveDirectory, os::RemoveFolder(directory));
}

TQSuccess TQGetVolumeInformation(const TQString& path, uint16_t& max_name_length, bool& case_sensitive) {
  // Eight characters, a dot and three more.
  constexpr os::VolumeTraits kCautiousGuess{.max_name_length = 12, .case_sensitive = true};
  const auto [found, error] = os::GetVolumeTraits(path.View());
  const os::VolumeTraits traits = error ? kCautiousGuess : found;
  max_name_length = static_cast<uint16_t>(traits.max_name_length);
  case_sensitive = traits.case_sensitive;
  return TQSuccess::If(!error);
}

void TQSplitPath(const char* path, char* name, char* directory) {
  const tq::PathParts parts = tq::SplitPath(TQTextView(path));
  std::memcpy(name, parts.name.c_str(), parts.name.size() + 1);
  std::memcpy(directory, parts.directory.c_str(), parts.directory.size() + 1);
}
