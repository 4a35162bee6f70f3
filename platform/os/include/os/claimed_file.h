#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>

#include "os/export.h"
#include "os/file.h"

namespace tq::os {

class Replacement;

// Makes its owner the one writer of a file that is only ever changed as ReplaceFile does it, and stays that writer from
// one version to the next. The owner fills each draft by its path.
class TQ_EXPORT ClaimedFile {
 public:
  enum class IfMissing { Fail, Create };

  ClaimedFile();
  ~ClaimedFile();

  // A missing file is claimed by a hidden placeholder beside it, and is made only by the first CommitDraft: so a
  // version that never came, even one whose writer was killed, leaves nothing that the next writer or reader will not
  // remove. Waits at most `patience` while another writer has the file, and then fails with
  // errc::operation_would_block; a writer on the caller's own thread is not waited for, since it could not let go
  // meanwhile. Also fails when the folder cannot be written to. Removes the drafts that killed writers have left.
  std::error_code Claim(std::string_view path, IfMissing if_missing, std::chrono::milliseconds patience = {});
  // True from a Claim that found the file missing until a draft takes its name.
  bool IsNew() const { return !placeholder_path_.empty(); }

  // Creates an empty file at GetDraftPath, in place of any earlier draft. The next three need one.
  std::error_code BeginDraft();
  const std::string& GetDraftPath() const;
  // Sends what the draft holds so far on its way to the disk, which leaves less for CommitDraft to wait for.
  void StartSavingDraft();
  // Gives the draft the file's name, atomically and durably. On an error the draft is gone, and the file is as it was,
  // unless only its folder could not be sent to the disk: then HasReplaced says that the draft is the file, as after a
  // success, but a crash may still bring back the old one. It is an error when the file has been moved, deleted or
  // replaced by somebody else, or when a new one has been made meanwhile.
  std::error_code CommitDraft();
  // Whether the last CommitDraft gave the draft the file's name, even if it failed afterwards.
  bool HasReplaced() const { return has_replaced_; }
  void DiscardDraft();

 private:
  std::error_code TryClaim(const std::string& native_path, IfMissing if_missing);
  std::error_code ClaimMissingFile(const std::string& native_path);
  bool IsInPlace() const;
  void Close();

  std::string path_;  // absolute, and free of symbolic links
  File file_;         // the file, or its placeholder while it is missing
  std::string placeholder_path_;
  bool is_claimed_ = false;
  bool has_replaced_ = false;
  std::unique_ptr<Replacement> replacement_;
};

}  // namespace tq::os
