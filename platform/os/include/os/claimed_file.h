#pragma once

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
  // A file that Claim made goes again, unless a draft has taken its name: a version that never came leaves nothing.
  ~ClaimedFile();

  // A new file is empty, and its owner's alone. Fails with errc::operation_would_block when the file has a writer, and
  // also fails when its folder cannot be written to. Removes the drafts that killed writers have left.
  std::error_code Claim(std::string_view path, IfMissing if_missing);

  // Creates an empty file at GetDraftPath, in place of any earlier draft. The next three need one.
  std::error_code BeginDraft();
  const std::string& GetDraftPath() const;
  // Sends what the draft holds so far on its way to the disk, which leaves less for CommitDraft to wait for.
  void StartSavingDraft();
  // Gives the draft the file's name, atomically and durably. On an error the draft is gone, and the file is as it was,
  // unless only its folder could not be sent to the disk: then the draft is the file, as after a success, but a crash
  // may still bring back the old one. It is an error when the file has been moved, deleted or replaced by somebody
  // else.
  std::error_code CommitDraft();
  void DiscardDraft();

 private:
  bool IsInPlace() const;

  std::string path_;  // absolute, and free of symbolic links
  File file_;
  bool made_ = false;  // by Claim, and not yet replaced by a draft
  std::unique_ptr<Replacement> replacement_;
};

}  // namespace tq::os
