#include "linkdialogs/connection_list.h"

#include <algorithm>

#include "application_kind.h"
#include "entries.h"
#include "store/connection_store.h"
#include "store/repository_source.h"
#include "texts.h"

using tq::ApplicationKind;
using Changes = tq::ConnectionSource::Changes;

namespace {

using enum ConnectionState;

Changes ListChanges(const TQListLPTQFirst& entries) {
  Changes changes = tq::AllEntries(entries);
  std::erase_if(changes, [](const TQConnectEntry* entry) {
    const ConnectionState state = entry->GetState();
    return state != New && state != Modified && state != Deleted;
  });
  return changes;
}

// A connection that moves leaves its old source only once nothing is on its way into another one.
bool MustWait(const TQConnectEntry& entry, const Changes& changes) {
  return entry.GetMoved() && std::ranges::any_of(changes, [&](const TQConnectEntry* other) {
           return other->GetState() == New && other->GetKind() != entry.GetKind();
         });
}

ptrdiff_t CountWaiting(const TQListLPTQFirst& entries) {
  const Changes changes = ListChanges(entries);
  return std::ranges::count_if(changes, [&](const TQConnectEntry* entry) { return MustWait(*entry, changes); });
}

}  // namespace

TQConnectionList::TQConnectionList(const TQBusClient* client, TQRepositoryLink* link) : client_(client), link_(link) {}

TQConnectionList::~TQConnectionList() { tq::DestroyEntries(entries_); }

TQSuccess TQConnectionList::Open() {
  if (!client_ || !client_->GetWord2()) return TQSuccess::Failure();
  Close(false);
  tq::DestroyEntries(entries_);

  const ApplicationKind application = tq::GetApplicationKind(*client_);
  const bool uses_repository =
      application == ApplicationKind::RepositoryOnly || application == ApplicationKind::FilesAndRepository;
  if (uses_repository && client_->GetWord2()->IsRepositoryAvailable() && tq::IsOnline(*client_)) OpenRepository();
  if (application != ApplicationKind::RepositoryOnly) OpenFiles();
  return TQSuccess::Ok();
}

void TQConnectionList::OpenRepository() {
  auto repository = std::make_unique<tq::RepositorySource>(*client_, link_);
  if (repository->LoadRepository(entries_).IsSuccess()) {
    sources_.push_back(std::move(repository));
  } else if (tq::GetApplicationKind(*client_) == ApplicationKind::FilesAndRepository) {
    const tq::Component component;
    tq::ShowWarning(nullptr, LoadText(tq::Text::NoRepository), /*title=*/"");
  }
}

void TQConnectionList::OpenFiles() {
  const TQString user_name = client_->GetWord2()->GetUserName();
  for (const auto& layout : {TQConnectionStore::Shared(), TQConnectionStore::Personal(user_name)}) {
    auto store = std::make_unique<TQConnectionStore>(layout);
    if (!store->OpenStore()) continue;
    store->LoadEntries(entries_);
    sources_.push_back(std::move(store));
  }
}

TQSuccess TQConnectionList::Save() {
  if (!client_ || !client_->GetWord2()) return TQSuccess::Failure();
  ptrdiff_t waiting = 0;
  do {
    waiting = CountWaiting(entries_);
    for (const auto& source : sources_) SaveSource(*source);
  } while (CountWaiting(entries_) < waiting);
  return TQSuccess::If(ListChanges(entries_).empty());
}

void TQConnectionList::SaveSource(tq::ConnectionSource& source) {
  const Changes changes = ListChanges(entries_);
  Changes ready;
  for (TQConnectEntry* entry : changes) {
    if (entry->GetKind() == source.GetKind() && !MustWait(*entry, changes)) ready.push_back(entry);
  }
  if (ready.empty()) return;

  for (TQConnectEntry* entry : source.Write(ready)) {
    if (entry->GetState() == Deleted) {
      tq::DestroyEntry(entries_, *entry);
    } else {
      entry->SetState(Unchanged);
    }
  }
}

TQSuccess TQConnectionList::Close(bool save) {
  const TQSuccess result = save ? Save() : TQSuccess::Ok();
  sources_.clear();
  return result;
}

TQConnectEntry* TQConnectionList::Find(uint32_t connection_id) const {
  const std::vector<TQConnectEntry*> entries = tq::LiveEntries(entries_);
  const auto found = std::ranges::find(entries, connection_id, &TQConnectEntry::MakeConnectionId);
  return found == entries.end() ? nullptr : *found;
}

TQSuccess TQConnectionList::Add(const TQRdbmsConnect& connection, ConnectionKind kind, uint32_t& connection_id) {
  TQConnectEntry& entry = tq::AppendEntry(entries_, {{connection, 0}, kind, ConnectionAccess::Writable, New});
  const TQSuccess result = Save();
  const bool is_written = entry.GetState() == Unchanged;
  connection_id = is_written ? entry.MakeConnectionId() : 0;
  if (!is_written) tq::DestroyEntry(entries_, entry);
  return result;
}
