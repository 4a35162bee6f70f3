// Finding, opening, saving and replacing a list's file.

#include <utility>

#include "agentbus/bus.h"
#include "containerstore/container.h"
#include "containerstore/transaction.h"
#include "corekit/error.h"
#include "corekit/file_manager.h"
#include "corekit/file_operations.h"
#include "cubestore/store.h"
#include "os/file_system.h"
#include "os/path.h"
#include "property.h"
#include "repodefs/short_name_directory.h"
#include "repodefs/universe_descriptor.h"
#include "resrequest/resource_message.h"
#include "texts.h"
#include "valuelist/lov.h"
#include "widgetkit/message.h"

using namespace tq::lov;

namespace {

constexpr char kStoreAgent[] = "LDB";
constexpr char kStoreNode[] = "LDBLov";

std::unique_ptr<TQFileDescriptor> MakeFileDescriptor(const TQDirectory& lists, const TQUniverseDescriptor& universe,
                                                     const TQString& class_name) {
  const TQFileManager& files = *TQGetFileManager();
  bool case_sensitive = false;
  const std::unique_ptr<TQDirectory> folder(TQ_GetShortDirDesc(&lists, universe.GetFolderName(), case_sensitive));
  const std::unique_ptr<TQDirectory> directory(folder ? files.MakeDirectory(*folder, universe.GetName()) : nullptr);
  if (!directory) return nullptr;
  return std::unique_ptr<TQFileDescriptor>(files.CreateFileDescriptor(*directory, class_name, FileKind::ListOfValues));
}

// A process that dies while it makes a list leaves an empty file.
bool IsMissingOrEmpty(const TQFileDescriptor& file) {
  const auto status = tq::os::GetFileStatus(file.FullPath().View());
  return status.error || status.value.size == 0;
}

TQSuccess Fail(TQLov& list, const std::string& reason) {
  TQRecordError<TQErrorText>(&list, reason.c_str());
  return TQSuccess::Failure();
}

}  // namespace

TQSuccess TQLov::FailWithContainerError() { return Fail(*this, ContainerLastError().GetText()); }

TQSuccess TQLov::LocateFile(bool& created, bool warn) {
  file_.reset();
  created = false;
  const TQFileManager* files = TQGetFileManager();
  const std::unique_ptr<TQDirectory> lists(files ? files->CreateDirectory(DirectoryId::Documents) : nullptr);
  if (!lists) return TQSuccess::Failure();

  const TQUniverseDescriptor* universe = FindUniverse();
  if (!universe) {
    const std::string reason = LoadText(Text::CannotOpen, LoadText(Text::UnknownUniverse).c_str());
    if (warn) {
      tq::widgets::ShowMessage(
          {.title = LoadText(Text::Title), .text = reason, .icon = tq::widgets::MessageIcon::Warning});
    }
    return Fail(*this, reason);
  }
  // These come from documents and from the repository.
  for (const TQString& name : {universe->GetFolderName(), universe->GetName(), class_name_}) {
    if (!tq::os::IsPlainName(name.View())) return Fail(*this, LoadText(Text::BadName, name));
  }

  file_ = MakeFileDescriptor(*lists, *universe, class_name_);
  created = file_ && IsMissingOrEmpty(*file_);
  return TQSuccess::If(file_ != nullptr);
}

TQSuccess TQLov::OpenContainer(bool created) {
  if (!file_) return TQSuccess::Failure();
  container_ = ContainerOpenFile(*file_, created ? ContainerMode::Create : ContainerMode::ReadWrite);
  return container_ ? TQSuccess::Ok() : FailWithContainerError();
}

TQSuccess TQLov::OpenStore(bool created) {
  if (!container_) return TQSuccess::Failure();
  store_node_ = created ? container_->NodeCreateChild(kStoreNode) : container_->NodeOpenChild(kStoreNode);
  if (!store_node_) return FailWithContainerError();

  TQResourceMessageForAgent request(this, kStoreAgent);
  TQSuccess result = TQBus_SendMessage(created ? request.SetCreate(nullptr) : request.SetOpen(store_node_));
  if (!result) return result;
  result = TQBus_SendMessage(request.SetLock(request.GetResource()));
  store_ = dynamic_cast<TQLDB*>(request.GetResource());
  return store_ ? result : TQSuccess::Failure();
}

TQSuccess TQLov::LoadProperties(bool created) {
  if (const TQSuccess result = OpenContainer(created); !result) return result;
  if (const TQSuccess result = OpenStore(created); !result) return result;
  if (!kQualification.Read(*container_, qualification_) || !kShowMode.Read(*container_, show_mode_)) {
    return Fail(*this, LoadText(Text::Damaged, file_->FullPath()));
  }
  return TQSuccess::Ok();
}

TQSuccess TQLov::Open(bool& created, const TQLovCreation& creation, bool warn) {
  created = false;
  if (is_open_) return TQSuccess::Ok();
  const TQSuccess located = LocateFile(created, warn);
  return located.IsSuccess() ? OpenLocatedFile(created, creation) : located;
}

TQSuccess TQLov::OpenLocatedFile(bool created, const TQLovCreation& creation) {
  const TQSuccess result = created ? MakeList(ContainerMode::Create, creation) : LoadProperties(false);
  is_open_ = result.IsSuccess();
  if (is_open_) return result;

  // A new file that this list could not open is another writer's, who came first.
  const bool is_own_new_file = created && container_;
  CloseStore();
  if (created) provider_type_ = LovProviderType::Query;
  // Should that fail, the file that stays is empty, and taken for a new list again, or holds a whole one.
  if (is_own_new_file) TQFileDelete(*file_);
  return result;
}

// A new list is saved as its provider is created. Until then nothing of it is committed, not even when the container
// closes, so that neither a failure nor a kill leaves a part of a list in the file.
TQSuccess TQLov::MakeList(ContainerMode mode, const TQLovCreation& creation) {
  container_ = ContainerOpenFile(*file_, mode);
  if (!container_) return FailWithContainerError();
  TQContainerTransaction transaction(*container_);
  TQSuccess result = OpenStore(true);
  if (result.IsSuccess()) result = CreateDataProvider(creation);
  return result.IsSuccess() ? transaction.Commit() : result;
}

TQSuccess TQLov::EnsureOpen() {
  bool created = false;
  return Open(created, {}, false);
}

TQSuccess TQLov::Load(intptr_t first_word, intptr_t second_word) {
  bool created = false;
  return Open(created, {.edit_first = first_word, .older_document = second_word}, false);
}

// Saving the store commits the whole container, so the properties go first: no version of the file lacks them, and a
// list that is made or replaced takes its place whole, in one commit.
TQSuccess TQLov::Save() {
  if (!is_open_) return TQSuccess::Failure();
  if (!kProviderType.Write(*container_, provider_type_) || !kQualification.Write(*container_, qualification_) ||
      !kShowMode.Write(*container_, show_mode_)) {
    return FailWithContainerError();
  }
  TQResourceMessageForAgent request(this, kStoreAgent);
  if (const TQSuccess result = TQBus_SendMessage(request.SetSave(store_node_, store_)); !result) return result;
  return container_->NodeCommit() ? TQSuccess::Ok() : FailWithContainerError();
}

void TQLov::CloseStore() {
  if (store_) {
    TQResourceMessageForAgent request(this, kStoreAgent);
    TQBus_SendMessage(request.SetUnlock(std::exchange(store_, nullptr)));
    TQBus_SendMessage(request.SetRelease(request.GetResource()));
  }
  store_node_.reset();
  if (container_) ContainerCloseTop(container_);
  is_open_ = false;
}

LovProviderType TQLov::GetDataProviderType() {
  bool created = false;
  if (!is_open_ && LocateFile(created, false).IsSuccess() && !created) {
    // Only reading, it is no matter whether somebody else has the list open.
    const TQContainerNodePtr container = ContainerOpenFile(*file_, ContainerMode::ReadOnly);
    if (container) kProviderType.Read(*container, provider_type_);
  }
  return provider_type_;
}

TQSuccess TQLov::SetDataProviderType(LovProviderType type) {
  if (!allows_changes_) return TQSuccess::Failure();
  if (type == provider_type_) return TQSuccess::Ok();

  CloseStore();
  const LovProviderType old_type = std::exchange(provider_type_, type);
  const TQSuccess result = ReplaceFile();
  if (!result) provider_type_ = old_type;
  return result;
}

// Makes the new list in the file's place. The old one stays there, whole, until the new one is saved and takes its
// place in one step. That leaves the list open; a failure leaves it closed.
TQSuccess TQLov::ReplaceFile() {
  bool created = false;
  if (const TQSuccess located = LocateFile(created, false); !located) return located;
  const TQSuccess result = MakeList(ContainerMode::Replace, {});
  is_open_ = result.IsSuccess();
  if (!is_open_) CloseStore();
  return result;
}
