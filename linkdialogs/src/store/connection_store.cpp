#include "store/connection_store.h"

#include <memory>
#include <utility>

#include "containerstore/container.h"
#include "corekit/archive.h"
#include "corekit/file_manager.h"
#include "entries.h"

namespace {

using enum ConnectionState;

constexpr const char* kHeaderNode = "Header";
constexpr const char* kVersionStream = "Version";
constexpr const char* kNextIdStream = "MagicID";
constexpr const char* kVersion = "V 1.0";
constexpr uint16_t kFirstId = 1;

// These two take a stream that could not be had as a failure.

TQSuccess ReadStream(const TQContainerStreamPtr& stream, auto& value) {
  const std::unique_ptr<TQInArchive> reader = stream ? stream->StreamGetReader() : nullptr;
  return TQSuccess::If(reader && !(*reader >> value).HasFailed());
}

TQSuccess WriteStream(const TQContainerStreamPtr& stream, const auto& value) {
  std::unique_ptr<TQOutArchive> writer = stream ? stream->StreamGetWriter() : nullptr;
  if (!writer) return TQSuccess::Failure();
  *writer << value;
  return stream->StreamReleaseWriter(std::move(writer));
}

TQContainerNodePtr OpenOrCreateFile(TQInternalFileType type) {
  const TQFileManager* files = TQGetFileManager();
  const std::unique_ptr<TQFileDescriptor> file(files ? files->CreateFileDescriptor(type) : nullptr);
  if (!file) return nullptr;
  // Another process may get there first, and then its file will do.
  const TQContainerNodePtr created = files->Exists(*file) ? nullptr : ContainerOpenFile(*file, ContainerMode::Create);
  return created ? created : ContainerOpenFileForClient(nullptr, *file);
}

// As a new file is, and also one whose maker was killed.
bool HoldsNothing(const TQContainerNode& top) {
  TQListTQString names;
  top.NodeListChildren(names);
  top.NodeListStreams(names);
  return names.IsEmpty();
}

// Documents know their connections by id, so the counter must never come round again.
bool CanHandOut(uint16_t id) { return id >= kFirstId && id < UINT16_MAX; }

}  // namespace

TQConnectionStore::Layout TQConnectionStore::Shared() {
  return {ConnectionKind::Shared, TQInternalFileType::SharedConnections, "Shared Connections", "Shared"};
}

TQConnectionStore::Layout TQConnectionStore::Personal(const TQString& user_name) {
  return {ConnectionKind::Personal, TQInternalFileType::PersonalConnections, "Personal Connections", user_name};
}

TQSuccess TQConnectionStore::OpenStore() {
  top_ = OpenOrCreateFile(layout_.file_type);
  if (!top_ || (HoldsNothing(*top_) && !CreateStore()) || !ReadHeader()) return TQSuccess::Failure();
  const TQContainerNodePtr container = top_->NodeOpenChild(layout_.container);
  connections_ = container ? container->NodeOpenOrCreateChild(layout_.sub_container) : nullptr;
  return TQSuccess::If(connections_ != nullptr);
}

TQSuccess TQConnectionStore::CreateStore() {
  TQContainerTransaction transaction(*top_);
  header_ = top_->NodeCreateChild(kHeaderNode);
  if (!header_ || !WriteStream(header_->NodeCreateStream(kVersionStream), kVersion) || !WriteNextId(kFirstId)) {
    return TQSuccess::Failure();
  }
  const TQContainerNodePtr container = top_->NodeCreateChild(layout_.container);
  if (!container || !container->NodeCreateChild(layout_.sub_container)) return TQSuccess::Failure();
  return transaction.Commit();
}

TQSuccess TQConnectionStore::ReadHeader() {
  header_ = top_->NodeOpenChild(kHeaderNode);
  TQString version;  // any will do
  if (!header_ || !ReadStream(header_->NodeOpenStream(kVersionStream), version)) return TQSuccess::Failure();
  return ReadStream(header_->NodeOpenStream(kNextIdStream), next_id_);
}

TQSuccess TQConnectionStore::WriteNextId(uint16_t next_id) {
  return WriteStream(header_->NodeOpenOrCreateStream(kNextIdStream), next_id);
}

void TQConnectionStore::LoadEntries(TQListLPTQFirst& entries) const {
  const bool is_read_only = ContainerGetAccess(*top_) == ContainerAccess::ReadOnly;
  const ConnectionAccess access = is_read_only ? ConnectionAccess::ReadOnly : ConnectionAccess::Writable;
  TQListTQString names;
  connections_->NodeListStreams(names);
  for (const TQString& name : names) {
    TQStoredConnect record;
    if (!ReadStream(connections_->NodeOpenStream(name), record)) return;
    tq::AppendEntry(entries, {record, GetKind(), access, Unchanged});
  }
}

TQConnectionStore::Changes TQConnectionStore::Write(const Changes& changes) {
  if (!SaveStore(changes)) return {};
  for (TQConnectEntry* entry : changes) {
    if (entry->GetState() == New) entry->SetId(next_id_++);
  }
  return changes;
}

TQSuccess TQConnectionStore::SaveStore(const Changes& changes) {
  TQContainerTransaction transaction(*top_);
  uint16_t next_id = next_id_;
  if (!SaveEntries(changes, next_id) || !WriteNextId(next_id)) return TQSuccess::Failure();
  return transaction.Commit();
}

TQSuccess TQConnectionStore::SaveEntries(const Changes& changes, uint16_t& next_id) {
  std::set<TQString> names_to_delete;
  for (const TQConnectEntry* entry : changes) {
    if (entry->GetState() == Deleted) names_to_delete.insert(entry->GetLogName());
  }
  for (const TQConnectEntry* entry : changes) {
    if (!WriteEntry(*entry, next_id, names_to_delete)) return TQSuccess::Failure();
  }
  return TQSuccess::Ok();
}

// A new entry may take over the stream of one that is deleted later, and no other.
TQSuccess TQConnectionStore::WriteEntry(const TQConnectEntry& entry, uint16_t& next_id,
                                        std::set<TQString>& names_to_delete) {
  const TQString& name = entry.GetLogName();
  TQStoredConnect record = entry;
  if (entry.GetState() == Modified) return WriteStream(connections_->NodeOpenStream(name), record);

  const bool is_given_up = names_to_delete.erase(name) != 0;
  if (entry.GetState() == Deleted) {
    return is_given_up ? connections_->NodeDeleteStream(connections_->NodeOpenStream(name)) : TQSuccess::Ok();
  }
  if (tq::IsBlank(name) || !CanHandOut(next_id)) return TQSuccess::Failure();
  record.SetId(next_id++);
  return WriteStream(is_given_up ? connections_->NodeOpenStream(name) : connections_->NodeCreateStream(name), record);
}
