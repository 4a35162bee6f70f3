#include "store/repository_source.h"

#include "agentbus/bus.h"
#include "application_kind.h"
#include "entries.h"

namespace tq {
namespace {

using enum ConnectionState;

constexpr uint32_t kConnectValue = 1;
constexpr uint32_t kConnectParameter = 1;
constexpr uint32_t kDisconnectValue = 0;

// The codes of the right to see other users' connections.
constexpr uint32_t kRightWithRepositoryOnly = 96;
constexpr uint32_t kRightWithFilesAndRepository = 97;

TQConnectEntry MakeEntry(const TQRepositoryConnectRecord& record) {
  const TQRdbmsConnect connection(record.GetId(), record.GetName(), record.GetRdbms(), record.GetNetworkLayer(),
                                  record.GetConnect(), record.GetParameters(), 0);
  return {{connection, static_cast<int32_t>(record.GetOwner())},
          ConnectionKind::Repository,
          ConnectionAccess::Writable,
          Unchanged};
}

TQRepositoryConnectRecord MakeRecord(const TQConnectEntry& entry) {
  TQRepositoryConnectRecord record;
  record.SetId(entry.GetId());
  record.SetOwner(static_cast<uint32_t>(entry.GetOwner()));
  record.SetName(entry.GetLogName());
  record.SetNetworkLayer(entry.GetNetworkLayer());
  record.SetRdbms(entry.GetRdbms());
  record.SetConnect(entry.GetConnect());
  record.SetParameters(entry.GetParameters());
  return record;
}

}  // namespace

TQSuccess RepositorySource::LoadRepository(TQListLPTQFirst& entries) {
  if (!link_ && !ConnectRepository()) return TQSuccess::Failure();
  return ReadRepository(entries);
}

TQSuccess RepositorySource::ConnectRepository() {
  TQRepositoryMessage request(&client_, kConnectValue);
  request.SetParameter(kConnectParameter);
  if (!TQBus_SendMessage(request.SetCreate()) && !request.GetResult()) return TQSuccess::Failure();
  repository_ = request.GetObjectAs<TQRepository>();
  TQRepositoryLink* link = nullptr;
  if (repository_ && repository_->OpenLink(link).IsSuccess()) link_ = link;
  return TQSuccess::If(link_ != nullptr);
}

void RepositorySource::DisconnectRepository() {
  if (!repository_) return;
  if (link_) repository_->CloseLink(link_);
  TQRepositoryMessage request(&client_, kDisconnectValue);
  TQBus_SendMessage(request.SetRelease(repository_));
}

bool RepositorySource::SeesEverybodysConnections() const {
  const bool has_files = GetApplicationKind(client_) == ApplicationKind::FilesAndRepository;
  const UserRight right =
      client_.GetWord2()->GetConnectionKind(has_files ? kRightWithFilesAndRepository : kRightWithRepositoryOnly);
  return right == UserRight::Granted || right == UserRight::Unrestricted;
}

TQSuccess RepositorySource::ReadRepository(TQListLPTQFirst& entries) {
  const bool sees_all = SeesEverybodysConnections();
  TQListLPTQFirst records;
  const TQSuccess listed = link_->ListConnections(records);
  for (const TQFirst* element : records) {
    const auto* record = dynamic_cast<const TQRepositoryConnectRecord*>(element);
    if (!record || !(sees_all || record->GetOwner() == client_.GetWord2()->GetUserId())) continue;
    AppendEntry(entries, MakeEntry(*record));
  }
  const TQSuccess released = link_->ReleaseConnections(records);
  return listed.IsSuccess() ? released : listed;
}

RepositorySource::Changes RepositorySource::Write(const Changes& changes) {
  Changes written;
  for (const auto& [entry, record] : WriteRepository(changes)) {
    entry->SetId(record.GetId());
    entry->SetOwner(static_cast<int32_t>(record.GetOwner()));
    written.push_back(entry);
  }
  return written;
}

RepositorySource::Accepted RepositorySource::WriteRepository(const Changes& changes) {
  if (!IsOnline(client_) || !link_->BeginChanges()) return {};
  Accepted accepted;
  for (TQConnectEntry* entry : changes) {
    TQRepositoryConnectRecord record = MakeRecord(*entry);
    if (WriteRecord(entry->GetState(), record).IsSuccess()) accepted.emplace_back(entry, record);
  }
  const TQSuccess ended = link_->EndChanges();
  if (!accepted.empty()) client_.GetWord2()->OnRepositoryChanged(link_);
  if (!ended) return {};
  return accepted;
}

TQSuccess RepositorySource::WriteRecord(ConnectionState state, TQRepositoryConnectRecord& record) {
  if (state == Modified) return link_->UpdateConnection(record);
  if (state == Deleted) return link_->RemoveConnection(TQRepositoryConnectKey(record.GetId()));
  record.SetId(0);
  record.SetOwner(client_.GetWord2()->GetUserId());
  return link_->AddConnection(record);
}

}  // namespace tq
