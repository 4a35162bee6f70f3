#include "entries.h"

#include <algorithm>

#include "application_kind.h"

namespace tq {
namespace {

using enum ConnectionState;

// The codes of the right to create, edit and delete connections.
constexpr int32_t kRightWithFilesAndRepository = 42;
constexpr int32_t kRightInOtherApplications = 66;

TQString Trimmed(TQString name) {
  name.Trim();
  return name;
}

// The entry becomes a new connection, and a deleted copy stands for the record that it had.
void LeaveRecordBehind(TQListLPTQFirst& list, TQConnectEntry& entry, bool moves) {
  TQConnectEntry& record = AppendEntry(list, entry);
  record.SetState(Deleted);
  record.SetMoved(moves);
  entry.SetState(New);
  entry.SetId(0);
  entry.SetOwner(0);
}

void HoldBackDeletions(TQListLPTQFirst& list, ConnectionKind kind) {
  for (TQConnectEntry* entry : AllEntries(list)) {
    if (entry->GetState() == Deleted && entry->GetKind() == kind) entry->SetMoved(true);
  }
}

TQConnectEntry* FindRecordLeftBehind(const TQListLPTQFirst& list, const TQConnectEntry& before) {
  for (TQConnectEntry* entry : AllEntries(list)) {
    const bool is_same_record = entry->GetKind() == before.GetKind() && entry->GetId() == before.GetId();
    if (is_same_record && entry->GetState() == Deleted) return entry;
  }
  return nullptr;
}

}  // namespace

std::vector<TQConnectEntry*> AllEntries(const TQListLPTQFirst& list) {
  std::vector<TQConnectEntry*> entries;
  for (TQFirst* element : list) entries.push_back(static_cast<TQConnectEntry*>(element));
  return entries;
}

std::vector<TQConnectEntry*> LiveEntries(const TQListLPTQFirst& list) {
  std::vector<TQConnectEntry*> entries = AllEntries(list);
  std::erase_if(entries, [](const TQConnectEntry* entry) { return entry->GetState() == Deleted; });
  return entries;
}

TQConnectEntry& AppendEntry(TQListLPTQFirst& list, const TQConnectEntry& entry) {
  auto* copy = new TQConnectEntry(entry);
  list.AddTail(copy);
  return *copy;
}

void DestroyEntry(TQListLPTQFirst& list, TQConnectEntry& entry) {
  list.RemoveAt(list.Find(&entry));
  delete &entry;
}

void DestroyEntries(TQListLPTQFirst& list) {
  while (!list.IsEmpty()) delete list.RemoveHead();
}

TQConnectionFields GetFields(const TQConnectEntry& entry) {
  return {.kind = entry.GetKind(),
          .name = entry.GetLogName(),
          .rdbms = entry.GetRdbms(),
          .network_layer = entry.GetNetworkLayer(),
          .connect = entry.GetConnect(),
          .parameters = entry.GetParameters()};
}

void SetFields(TQConnectEntry& entry, const TQConnectionFields& fields) {
  entry.SetKind(fields.kind);
  entry.SetLogName(fields.name);
  entry.SetRdbms(fields.rdbms);
  entry.SetNetworkLayer(fields.network_layer);
  entry.SetConnect(fields.connect);
  entry.SetParameters(fields.parameters);
}

bool IsBlank(const TQString& name) { return Trimmed(name).IsEmpty(); }

bool IsNameFree(const TQListLPTQFirst& list, const TQString& name, ConnectionKind kind, const TQConnectEntry* edited) {
  if (IsBlank(name)) return false;
  if (edited && edited->GetKind() == kind && edited->GetLogName() == name) return true;
  return std::ranges::none_of(LiveEntries(list), [&](const TQConnectEntry* entry) {
    return entry != edited && entry->GetKind() == kind && Trimmed(entry->GetLogName()) == Trimmed(name);
  });
}

uint16_t GetAllowedKinds(const TQListLPTQFirst& list, const TQBusClient& client) {
  uint16_t allowed = kAllConnectionKinds;
  const auto forbid = [&allowed](ConnectionKind kind) { allowed &= ~static_cast<uint16_t>(kind); };

  for (const TQConnectEntry* entry : AllEntries(list)) {
    if (entry->IsReadOnly()) forbid(entry->GetKind());
  }
  const ApplicationKind application = GetApplicationKind(client);
  if (application == ApplicationKind::FilesOnly || !IsOnline(client)) forbid(ConnectionKind::Repository);
  if (application == ApplicationKind::RepositoryOnly) {
    forbid(ConnectionKind::Personal);
    forbid(ConnectionKind::Shared);
  }
  return allowed;
}

widgets::Right GetRightToChange(const TQBusClient& client) {
  const bool has_both = GetApplicationKind(client) == ApplicationKind::FilesAndRepository;
  return widgets::GetRight(has_both ? kRightWithFilesAndRepository : kRightInOtherApplications);
}

void DeleteConnection(TQListLPTQFirst& list, TQConnectEntry& entry) {
  if (entry.GetState() == New) {
    DestroyEntry(list, entry);
  } else {
    entry.SetState(Deleted);
  }
}

void ChangeConnection(TQListLPTQFirst& list, TQConnectEntry& entry, const TQConnectionFields& fields) {
  const bool moves = fields.kind != entry.GetKind();
  const bool renames_stream = fields.kind != ConnectionKind::Repository && fields.name != entry.GetLogName();
  if (entry.GetState() == New) {
    // One of them may be the record that this entry left behind when it was renamed.
    if (moves) HoldBackDeletions(list, entry.GetKind());
  } else if (moves || renames_stream) {
    LeaveRecordBehind(list, entry, moves);
  } else {
    entry.SetState(Modified);
  }
  SetFields(entry, fields);
  entry.SetAccess(ConnectionAccess::Writable);
}

void TakeBackChange(TQListLPTQFirst& list, TQConnectEntry& entry, const TQConnectEntry& before) {
  TQConnectEntry* record = FindRecordLeftBehind(list, before);
  if (entry.GetState() != Unchanged) {
    entry = before;
    if (record) DestroyEntry(list, *record);
  } else if (record) {
    *record = before;  // it has arrived in its new source, and is still in the old one too
  }
}

}  // namespace tq
