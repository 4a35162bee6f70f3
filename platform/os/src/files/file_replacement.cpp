#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <map>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "files/system_call.h"
#include "os/claimed_file.h"
#include "os/file_system.h"

namespace tq::os {
namespace {

constexpr std::string_view kDraftPrefix = ".draft-";

bool IsSameFile(const struct stat& status, std::string_view path) {
  struct stat other {};
  return stat(NativePath(path).c_str(), &other) == 0 && other.st_dev == status.st_dev && other.st_ino == status.st_ino;
}

bool IsSameFile(int descriptor, std::string_view path) {
  struct stat status {};
  return fstat(descriptor, &status) == 0 && IsSameFile(status, path);
}

// The same for every writer of the file, so that the next one finds what a killed one has left.
std::string GetUsualDraftName(const std::filesystem::path& target) {
  return std::string(kDraftPrefix) + std::to_string(std::hash<std::string>()(target.filename().native()));
}

std::string GetUsualDraftPath(const std::filesystem::path& target) {
  return target.parent_path() / GetUsualDraftName(target);
}

// When the usual name is taken, a writer adds an ending that nobody can guess to this.
std::string GetOtherDraftPrefix(const std::filesystem::path& target) { return GetUsualDraftName(target) + '-'; }

// The name is taken for now, maybe by somebody who means to be in the way.
bool IsTaken(std::error_code error) {
  return error == std::errc::file_exists || error == std::errc::operation_would_block;
}

}  // namespace

// The next contents of a file. They are written beside it and take its name only once they are safely on the disk;
// without a Commit they vanish. A draft is locked while its writer lives.
class Replacement {
 public:
  Replacement() = default;
  Replacement(const Replacement&) = delete;
  Replacement& operator=(const Replacement&) = delete;
  ~Replacement() {
    if (!draft_path_.empty()) Remove(draft_path_);
  }

  static void Remove(const std::string& path) {
    Make(FileCall::Remove, [&] { return unlink(path.c_str()); });
  }

  // Whether a live writer holds the draft, or the placeholder, at that path.
  static bool IsLocked(const std::string& path) {
    File draft;
    if (draft.OpenWithFlags(path, O_RDONLY | O_NOFOLLOW | O_NONBLOCK, 0, std::nullopt)) return false;
    return flock(draft.descriptor_, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
  }

  static void RemoveAbandonedDrafts(const std::filesystem::path& target) {
    RemoveIfAbandoned(GetUsualDraftPath(target));
    const std::string prefix = GetOtherDraftPrefix(target);
    const auto [names, error] = ListFolder(target.parent_path().native());
    for (const std::string& name : names) {
      if (name.starts_with(prefix)) RemoveIfAbandoned(target.parent_path() / name);
    }
  }

  // The permissions apply when there is no old file to take them from.
  std::error_code Begin(std::string_view path, unsigned permissions) {
    const std::string native = NativePath(path);
    if (native.empty()) return make_error_code(std::errc::no_such_file_or_directory);
    std::error_code error;
    target_ = std::filesystem::weakly_canonical(std::filesystem::path(".") / native, error);
    if (error) return error;

    struct stat old {};
    return stat(target_.c_str(), &old) == 0 ? CreateDraftLike(old) : CreateDraft(permissions);
  }

  const std::string& GetDraftPath() const { return draft_path_; }

  std::error_code Write(std::string_view bytes) { return draft_.Write(bytes.data(), bytes.size()).error; }

  std::error_code SetModificationTime(timespec time) {
    const std::array<timespec, 2> accessed_and_modified{{{0, UTIME_OMIT}, time}};
    return ErrorOf(futimens(draft_.descriptor_, accessed_and_modified.data()));
  }

  void StartSaving() { sync_file_range(draft_.descriptor_, 0, 0, SYNC_FILE_RANGE_WRITE); }

  enum class Target { MayExist, MustBeMissing };

  // Only a failure to sync the folder comes after the draft has taken the file's name.
  std::error_code Commit(Target target = Target::MayExist) {
    if (Make(FileCall::Sync, [&] { return fsync(draft_.descriptor_); }) != 0) return LastError();
    if (!IsSameFile(draft_.descriptor_, draft_path_)) return make_error_code(std::errc::no_such_file_or_directory);
    if (const std::error_code error = Rename(target)) return error;
    draft_path_.clear();
    replaced_ = true;
    return SyncFolder();
  }

  bool HasReplaced() const { return replaced_; }

  // Once it has replaced the file: the new file, which has had no moment without its lock.
  File TakeFile() { return std::move(draft_); }

 private:
  std::error_code Rename(Target target) const {
    if (target == Target::MustBeMissing) return os::Rename(draft_path_, target_.native());
    return ErrorOf(Make(FileCall::Rename, [&] { return rename(draft_path_.c_str(), target_.c_str()); }));
  }

  std::error_code CreateDraft(unsigned permissions) {
    RemoveAbandonedDrafts(target_);
    std::error_code error = CreateDraftAt(GetUsualDraftPath(target_), permissions);
    // Another writer may have the usual name. So may a reader, for a moment, who takes a draft that is not locked yet
    // for an abandoned one, of that name or of any other.
    constexpr int kMaxAttempts = 100;
    for (int attempt = 0; attempt < kMaxAttempts && IsTaken(error); ++attempt) {
      const auto [path, no_path] = MakeUniquePath(target_.parent_path().native(), GetOtherDraftPrefix(target_));
      error = no_path ? no_path : CreateDraftAt(path, permissions);
    }
    return error;
  }

  std::error_code CreateDraftAt(const std::string& path, unsigned permissions) {
    if (const std::error_code error = draft_.OpenWithFlags(path, O_WRONLY | O_CREAT | O_EXCL, permissions))
      return error;
    // Until it is locked, another writer may take it for abandoned.
    if (draft_.BecomeOnlyWriter() || !IsSameFile(draft_.descriptor_, path)) {
      return make_error_code(std::errc::operation_would_block);
    }
    draft_path_ = path;
    return {};
  }

  std::error_code CreateDraftLike(const struct stat& old) {
    // Renaming asks only the folder for permission, and would as readily do away with a device.
    if (!S_ISREG(old.st_mode)) return make_error_code(std::errc::invalid_argument);
    if (const std::error_code error = CheckAccess(target_.native(), Access::Write)) return error;
    if (const std::error_code error = CreateDraft(kOwnerPermissions)) return error;

    // Only root may give a file away, but a member of its group may keep it in that group.
    constexpr auto kSameOwner = static_cast<uid_t>(-1);
    for (const uid_t owner : {old.st_uid, kSameOwner}) {
      if (fchown(draft_.descriptor_, owner, old.st_gid) == 0) break;
    }
    return ErrorOf(fchmod(draft_.descriptor_, old.st_mode & ACCESSPERMS));
  }

  // Until the folder is on the disk, a crash may bring the old file back, so a failing disk is reported. A folder that
  // its owner cannot read, or a volume that cannot sync folders, is not: waiting would not help.
  std::error_code SyncFolder() const {
    File folder;
    std::error_code error =
        folder.OpenWithFlags(target_.parent_path().native(), O_RDONLY | O_DIRECTORY, 0, FileCall::SyncFolder);
    if (!error) error = ErrorOf(Make(FileCall::SyncFolder, [&] { return fsync(folder.descriptor_); }));
    const bool cannot = error == std::errc::permission_denied || error == std::errc::invalid_argument;
    return cannot ? std::error_code() : error;
  }

  static void RemoveIfAbandoned(const std::string& path) {
    File draft;
    // Looking is no part of removing: there is seldom anything to find.
    if (draft.OpenWithFlags(path, O_WRONLY | O_NOFOLLOW | O_NONBLOCK, 0, std::nullopt)) return;
    // Without a real lock there is no telling whether somebody is still at work on it.
    if (flock(draft.descriptor_, LOCK_EX | LOCK_NB) == 0 && IsSameFile(draft.descriptor_, path)) Remove(path);
  }

  std::filesystem::path target_;
  std::string draft_path_;
  File draft_;
  bool replaced_ = false;
};

namespace {

std::error_code CopyContents(File& source, Replacement& copy) {
  std::vector<char> chunk(kChunkSize);
  for (;;) {
    auto [count, error] = source.Read(chunk.data(), chunk.size());
    if (!error) error = copy.Write({chunk.data(), count});
    if (error || count < chunk.size()) return error;
  }
}

}  // namespace

void RemoveAbandonedDraft(std::string_view path) {
  const std::string native = NativePath(path);
  std::error_code error;
  const auto target = std::filesystem::weakly_canonical(std::filesystem::path(".") / native, error);
  if (!native.empty() && !error) Replacement::RemoveAbandonedDrafts(target);
}

std::error_code ReplaceFile(std::string_view path, std::string_view bytes, Audience audience) {
  Replacement replacement;
  std::error_code error = replacement.Begin(path, PermissionsFor(audience));
  if (!error) error = replacement.Write(bytes);
  return error ? error : replacement.Commit();
}

std::error_code CopyFile(std::string_view source, std::string_view destination) {
  struct stat status {};
  if (stat(NativePath(source).c_str(), &status) != 0) return LastError();
  if (IsSameFile(status, destination)) return make_error_code(std::errc::invalid_argument);

  File original;
  // Held open to keep out writers, whose work would be lost with the old file.
  File overwritten;
  Replacement copy;
  std::error_code error = original.Open(source, File::Mode::Read);
  if (!error && Exists(destination)) error = overwritten.Open(destination, File::Mode::Update);
  if (!error) error = copy.Begin(destination, status.st_mode & ACCESSPERMS);
  if (!error) error = CopyContents(original, copy);
  if (!error) error = copy.SetModificationTime(status.st_mtim);
  return error ? error : copy.Commit();
}

namespace {

using FileKey = std::pair<dev_t, ino_t>;

// The files that the claims of this process hold, each with the thread that claimed it.
struct HeldClaims {
  std::mutex mutex;
  std::map<FileKey, std::thread::id> threads;
};

HeldClaims& GetHeldClaims() {
  // Never destroyed, for the claims that static objects hold at the exit.
  static auto* const claims = new HeldClaims;
  return *claims;
}

std::optional<FileKey> GetKey(int descriptor) {
  struct stat status {};
  if (fstat(descriptor, &status) != 0) return std::nullopt;
  return FileKey(status.st_dev, status.st_ino);
}

void Hold(int descriptor) {
  const std::optional<FileKey> key = GetKey(descriptor);
  if (!key) return;
  HeldClaims& claims = GetHeldClaims();
  const std::scoped_lock lock(claims.mutex);
  claims.threads[*key] = std::this_thread::get_id();
}

void LetGo(int descriptor) {
  const std::optional<FileKey> key = GetKey(descriptor);
  if (!key) return;
  HeldClaims& claims = GetHeldClaims();
  const std::scoped_lock lock(claims.mutex);
  claims.threads.erase(*key);
}

bool IsHeldByThisThread(const std::string& path) {
  struct stat status {};
  if (stat(path.c_str(), &status) != 0) return false;
  HeldClaims& claims = GetHeldClaims();
  const std::scoped_lock lock(claims.mutex);
  const auto found = claims.threads.find(FileKey(status.st_dev, status.st_ino));
  return found != claims.threads.end() && found->second == std::this_thread::get_id();
}

// The path that a missing file will have once it is made, with the symbolic links that lead to it followed.
std::filesystem::path GetPathToMake(const std::string& native, std::error_code& error) {
  constexpr int kMaxLinks = 40;  // as many as the system follows
  std::filesystem::path path = std::filesystem::path(".") / native;
  struct stat status {};
  for (int links = 0; lstat(path.c_str(), &status) == 0 && S_ISLNK(status.st_mode) && links < kMaxLinks; ++links) {
    path = path.parent_path() / std::filesystem::read_symlink(path, error);
    if (error) return {};
  }
  if (!path.has_filename()) {
    error = make_error_code(std::errc::no_such_file_or_directory);
    return {};
  }
  const std::filesystem::path folder = std::filesystem::canonical(path.parent_path(), error);
  return error ? std::filesystem::path() : folder / path.filename();
}

// Every writer of a missing file would lock the same placeholder.
std::string GetPlaceholderPath(const std::string& native) {
  std::error_code error;
  const std::filesystem::path path = GetPathToMake(native, error);
  return error ? std::string() : GetUsualDraftPath(path);
}

}  // namespace

ClaimedFile::ClaimedFile() = default;

ClaimedFile::~ClaimedFile() {
  DiscardDraft();
  if (is_claimed_) LetGo(file_.descriptor_);
  Close();
}

std::error_code ClaimedFile::Claim(std::string_view path, IfMissing if_missing, std::chrono::milliseconds patience) {
  // The system can wait for a lock, but only for ever.
  constexpr std::chrono::milliseconds kRetryInterval(5);
  const auto deadline = std::chrono::steady_clock::now() + patience;
  const std::string native = NativePath(path);
  for (;;) {
    const std::error_code error = TryClaim(native, if_missing);
    if (error != std::errc::operation_would_block || std::chrono::steady_clock::now() >= deadline) return error;
    if (IsHeldByThisThread(native) || IsHeldByThisThread(GetPlaceholderPath(native))) return error;
    std::this_thread::sleep_for(kRetryInterval);
  }
}

std::error_code ClaimedFile::TryClaim(const std::string& native, IfMissing if_missing) {
  // The previous writer may put a new version in place between the opening and the locking.
  constexpr int kMaxAttempts = 100;
  for (int attempt = 0; attempt < kMaxAttempts; ++attempt) {
    std::error_code error = file_.OpenWithFlags(native, O_RDWR, kOwnerPermissions);
    if (error != std::errc::no_such_file_or_directory) {
      if (!error) error = file_.BecomeOnlyWriter();
      if (!error) path_ = std::filesystem::canonical(native, error);
    } else if (if_missing == IfMissing::Create) {
      error = ClaimMissingFile(native);
    } else if (Replacement::IsLocked(GetPlaceholderPath(native))) {
      error = make_error_code(std::errc::operation_would_block);
    }
    if (!error) error = CheckAccess(std::filesystem::path(path_).parent_path().native(), Access::Write);
    if (error) {
      Close();
      return error;
    }
    if (IsInPlace()) {
      is_claimed_ = true;
      Hold(file_.descriptor_);
      Replacement::RemoveAbandonedDrafts(path_);
      return {};
    }
    Close();
  }
  return make_error_code(std::errc::operation_would_block);
}

// Every writer of the missing file makes the same placeholder, so only one of them can have it.
std::error_code ClaimedFile::ClaimMissingFile(const std::string& native) {
  std::error_code error;
  path_ = GetPathToMake(native, error);
  if (error) return error;
  const std::string placeholder = GetUsualDraftPath(path_);
  Replacement::RemoveAbandonedDrafts(path_);
  error = file_.OpenWithFlags(placeholder, O_WRONLY | O_CREAT | O_EXCL, kOwnerPermissions);
  if (IsTaken(error)) return make_error_code(std::errc::operation_would_block);
  if (error) return error;
  // Until it is locked, another writer may take it for abandoned, and then that one removes it.
  if (file_.BecomeOnlyWriter() || !IsSameFile(file_.descriptor_, placeholder)) {
    return make_error_code(std::errc::operation_would_block);
  }
  placeholder_path_ = placeholder;
  return {};
}

void ClaimedFile::Close() {
  // Still locked, so nobody else can have taken the placeholder meanwhile.
  if (IsNew() && IsSameFile(file_.descriptor_, placeholder_path_)) Replacement::Remove(placeholder_path_);
  placeholder_path_.clear();
  is_claimed_ = false;
  if (file_.IsOpen()) file_.Close();
}

std::error_code ClaimedFile::BeginDraft() {
  DiscardDraft();
  auto replacement = std::make_unique<Replacement>();
  const std::error_code error = replacement->Begin(path_, kOwnerPermissions);
  if (!error) replacement_ = std::move(replacement);
  return error;
}

const std::string& ClaimedFile::GetDraftPath() const { return replacement_->GetDraftPath(); }

void ClaimedFile::StartSavingDraft() { replacement_->StartSaving(); }

std::error_code ClaimedFile::CommitDraft() {
  using Target = Replacement::Target;
  const std::error_code error = IsInPlace() ? replacement_->Commit(IsNew() ? Target::MustBeMissing : Target::MayExist)
                                            : make_error_code(std::errc::no_such_file_or_directory);
  has_replaced_ = replacement_->HasReplaced();
  if (has_replaced_) {
    LetGo(file_.descriptor_);
    Close();
    file_ = replacement_->TakeFile();
    is_claimed_ = true;
    Hold(file_.descriptor_);
  }
  DiscardDraft();
  return error;
}

void ClaimedFile::DiscardDraft() { replacement_.reset(); }

bool ClaimedFile::IsInPlace() const {
  if (!IsNew()) return IsSameFile(file_.descriptor_, path_);
  struct stat status {};
  return IsSameFile(file_.descriptor_, placeholder_path_) && lstat(path_.c_str(), &status) != 0 && errno == ENOENT;
}

}  // namespace tq::os
