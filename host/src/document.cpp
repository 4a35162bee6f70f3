/*
 * Opens, locks, saves and releases a store by sending requests over the bus, and turns failures
 * into CommandErrors. The constructor creates or loads the store and, unless it only reads, locks
 * it; Save refreshes the frames and then writes. The deleter of the store's pointer undoes lock
 * and load, so a constructor that throws midway cleans up as well.
 */
#include "document.h"

#include <filesystem>
#include <utility>

#include "agentbus/bus.h"
#include "application.h"
#include "command_error.h"
#include "containerstore/error.h"
#include "corekit/file_descriptor.h"
#include "corekit/file_manager.h"
#include "frames.h"
#include "resrequest/resource_message.h"

namespace tq::host {
namespace {

// It goes to "RESMGR", which has "LDB" create, load and delete the store.
struct StoreRequest : TQResourceMessageForAgent {
  StoreRequest() : TQResourceMessageForAgent(Application::GetClient(), "LDB") {}

  TQLDB* GetStore() const { return static_cast<TQLDB*>(GetResource()); }
};

// The agents do not say so when it is the file that has let them down.
void SendAboutFile(StoreRequest& request, const std::string& failure) {
  try {
    Send(request, failure);
  } catch (const CommandError&) {
    const ContainerErrorCode code = ContainerLastError().GetErrorCode();
    // For these three codes the container's own text replaces the general one; with any other code
    // the first error goes on unchanged.
    if (code != ContainerErrorCode::Damaged && code != ContainerErrorCode::WriteFailed &&
        code != ContainerErrorCode::NotDurable) {
      throw;
    }
    throw CommandError(ContainerLastError().GetText());
  }
}

bool IsEmpty(const std::string& path) {
  // For a missing file file_size sets the error and returns the largest value, not 0, so such a
  // file does not count as empty here.
  std::error_code error;
  return std::filesystem::file_size(path, error) == 0 && !error;
}

bool IsMissingOrEmpty(const std::string& path) {
  std::error_code error;
  // Other errors, such as a folder that may not be searched, give false, so that opening the file
  // reports them instead of a new document hiding them.
  return std::filesystem::file_size(path, error) == 0 || error == std::errc::no_such_file_or_directory;
}

[[noreturn]] void RefuseAsNoDocument(const std::string& path) {
  throw CommandError(path + " is not a document: a document is the file in which tqhost keeps frames, as " +
                     GetProgramName() + " query creates it");
}

}  // namespace

Document::Document(std::string path, Mode mode) : path_(std::move(path)) {
  StoreRequest request;
  if (mode == Mode::ChangeOrCreate && IsMissingOrEmpty(path_)) {
    // No node is given, so the file stays untouched until Save finds the store without one.
    request.SetCreate(nullptr);
  } else {
    // The store would take it for a document whose header is missing.
    if (IsEmpty(path_)) RefuseAsNoDocument(path_);
    request.SetOpen(OpenFile(mode == Mode::Read ? ContainerMode::ReadOnly : ContainerMode::ReadWrite));
  }
  SendAboutFile(request, "cannot open " + path_);
  // Owned before the lock is tried: if that throws, the deleter still releases the store, and
  // skips the unlock because is_locked starts as false.
  store_.reset(request.GetStore());
  if (mode == Mode::Read) return;

  // A store is changed in place, so the lock hands out the same object.
  Send(request.SetLock(store_.get()), "cannot lock " + path_);
  store_.get_deleter().is_locked = true;
}

void Document::Save() {
  // Must precede OpenFile, so that a frame that fails to refresh leaves no newly created file
  // behind.
  RefreshFrames(*store_);
  StoreRequest request;
  // A loaded store has its node already and passes null; a new one gets its file here.
  request.SetSave(store_->GetNode() ? nullptr : OpenFile(ContainerMode::Create), store_.get());
  SendAboutFile(request, "cannot save " + path_);
}

TQContainerNodePtr Document::OpenFile(ContainerMode mode) const {
  const std::unique_ptr<TQFileDescriptor> file(TQGetFileManager()->CreateFileDescriptorFromPath(TQString(path_)));
  if (!file) throw CommandError("\"" + path_ + "\" is no name for a file");
  TQContainerNodePtr node = ContainerOpenFile(*file, mode);
  if (node) return node;
  if (ContainerLastError().GetErrorCode() == ContainerErrorCode::NotAContainer) RefuseAsNoDocument(path_);
  throw CommandError(ContainerLastError().GetText());
}

void Document::Releaser::operator()(TQLDB* store) const {
  StoreRequest request;
  // Sent without Send, which throws: an exception leaving a destructor would end the program.
  if (is_locked) TQBus_SendMessage(request.SetUnlock(store));
  TQBus_SendMessage(request.SetRelease(store));
}

}  // namespace tq::host
