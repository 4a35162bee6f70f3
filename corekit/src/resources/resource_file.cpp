#include "corekit/resource_file.h"

#include <memory>
#include <string>

#include "corekit/file_manager.h"
#include "corekit/list.h"
#include "corekit/process_slot.h"
#include "corekit/trace.h"
#include "os/path.h"
#include "os/string_table.h"

namespace {

TQProcessSlot<TQListLPVoid> resource_files;
bool is_releasing = false;

TQDirectory FindDirectory(DirectoryId id) {
  const TQFileManager* files = TQGetFileManager();
  const std::unique_ptr<TQDirectory> directory(files ? files->CreateDirectory(id) : nullptr);
  return directory ? *directory : TQDirectory();
}

}  // namespace

TQResourceFile::TQResourceFile() : TQResourceFile(TQDirectory(), {}) { state_ = State::Failed; }

TQResourceFile::TQResourceFile(const TQDirectory& directory, const TQString& base_name)
    : directory_(directory.GetFileDescriptor()), base_name_(base_name) {
  if (TQListLPVoid* list = TQGetResourceFileList()) list->AddTail(this);
}

TQResourceFile::TQResourceFile(DirectoryId directory, const TQString& base_name)
    : TQResourceFile(FindDirectory(directory), base_name) {}

TQResourceFile::~TQResourceFile() {
  TQListLPVoid* list = TQGetResourceFileList();
  if (TQPosition position = list && !is_releasing ? list->Find(this) : nullptr) list->RemoveAt(position);
}

TQSuccess TQResourceFile::Open() {
  const TQFileManager* files = TQGetFileManager();
  if (state_ != State::Closed || !files) return TQSuccess::Failure();
  const std::unique_ptr<TQFileDescriptor> file(files->CreateFileDescriptor(directory_, base_name_, FileKind::None));
  if (!file) return TQSuccess::Failure();

  const std::string path = tq::os::NormalizeSeparators(file->FullPath().View()).append(tq::os::kStringTableExtension);
  problem_.clear();
  module_.SetHandle(tq::os::StringTable::Load(path, &problem_));
  state_ = module_.GetHandle() ? State::Open : State::Failed;
  if (state_ == State::Failed) kTQFaultTrace.Trace(problem_.c_str());
  return TQSuccess::If(state_ == State::Open);
}

TQSuccess TQResourceFile::Close() {
  module_.SetHandle(nullptr);
  state_ = state_ == State::Open ? State::Closed : State::Failed;
  return TQSuccess::If(state_ == State::Closed);
}

TQSuccess TQResourceFile::Reset() {
  if (state_ != State::Failed) return TQSuccess::Failure();
  state_ = State::Closed;
  return TQSuccess::Ok();
}

void TQResourceFilesStart() { resource_files.Reset(std::make_unique<TQListLPVoid>()); }

void TQResourceFilesStop() {
  is_releasing = true;
  if (const TQListLPVoid* list = TQGetResourceFileList()) {
    for (void* file : *list) delete static_cast<TQResourceFile*>(file);
  }
  resource_files.Reset();
  is_releasing = false;
}

TQListLPVoid* TQGetResourceFileList() { return resource_files.Get(); }

void TQSetResourceFileList(TQListLPVoid* list) { resource_files.Set(list); }

bool TQGetResourceReleasing() { return is_releasing; }

void TQSetResourceReleasing(bool releasing) { is_releasing = releasing; }
