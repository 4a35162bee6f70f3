#include "linkdialogs/connection_server.h"

#include <functional>
#include <map>

#include "driver_access.h"
#include "entries.h"
#include "linkdialogs/connection_list.h"
#include "linkdialogs/connection_list_dialog.h"
#include "linkdialogs/new_connection_dialog.h"
#include "sqlhub/manager_request.h"
#include "texts.h"

using tq::Component;
using tq::Text;
using tq::widgets::DialogResult;
using tq::widgets::Window;
using Purpose = TQConnectionOptions::Purpose;

namespace {

TQSuccess CopyField(const TQConnectHandle* handle, auto getter, auto& value) {
  if (!handle) return TQSuccess::Failure();
  value = std::invoke(getter, *handle);
  return TQSuccess::Ok();
}

// The list dialog offers no way round the right, and nor does the server.
bool MayChange(const TQBusClient& client) { return tq::GetRightToChange(client) == tq::widgets::Right::Granted; }

// 0 when there is no such connection.
uint32_t FindConnectionId(const TQListLPTQFirst& handles, const TQString& name, ConnectionKind kind) {
  for (const TQConnectEntry* handle : tq::AllEntries(handles)) {
    if (handle->GetKind() == kind && handle->GetLogName() == name) return handle->MakeConnectionId();
  }
  return 0;
}

}  // namespace

TQConnectionServer::TQConnectionServer(const TQBusClient* client)
    : TQDacClient(client), sql_(std::make_unique<TQSqlManagerRequest>()) {}

TQConnectionServer::~TQConnectionServer() { tq::DestroyEntries(handles_); }

// The stores and their handles.

TQSuccess TQConnectionServer::LoadConnections(TQRepositoryLink* link) {
  if (!stores_) {
    auto stores = std::make_unique<TQConnectionList>(this, link);
    if (!stores->Open()) return TQSuccess::Failure();
    stores_ = std::move(stores);
  }
  UpdateHandles();
  return TQSuccess::Ok();
}

TQSuccess TQConnectionServer::CloseConnections(bool save) {
  const std::unique_ptr<TQConnectionList> stores = std::move(stores_);
  return stores ? stores->Close(save) : TQSuccess::Ok();
}

// Callers hold on to handles, so those whose ids are still listed are filled again rather than replaced.
void TQConnectionServer::UpdateHandles() {
  std::multimap<uint32_t, std::unique_ptr<TQConnectHandle>> previous;
  while (!handles_.IsEmpty()) previous.emplace(ids_.RemoveHead(), static_cast<TQConnectHandle*>(handles_.RemoveHead()));

  for (const TQConnectEntry* entry : tq::LiveEntries(stores_->GetEntries())) {
    const TQConnectHandle current(*entry, entry->MakeConnectionId());
    auto kept = previous.extract(current.GetConnectionId());
    if (kept) *kept.mapped() = current;
    handles_.AddTail(kept ? kept.mapped().release() : new TQConnectHandle(current));
    ids_.AddTail(current.GetConnectionId());
  }
}

TQConnectHandle* TQConnectionServer::Find(uint32_t id) const {
  for (TQFirst* element : handles_) {
    auto* handle = static_cast<TQConnectHandle*>(element);
    if (handle->GetConnectionId() == id) return handle;
  }
  return nullptr;
}

TQSuccess TQConnectionServer::GetLogName(uint32_t id, TQString& name) const {
  return CopyField(Find(id), &TQConnectHandle::GetLogName, name);
}

TQSuccess TQConnectionServer::GetRdbms(uint32_t id, TQString& rdbms) const {
  return CopyField(Find(id), &TQConnectHandle::GetRdbms, rdbms);
}

TQSuccess TQConnectionServer::GetKind(uint32_t id, ConnectionKind& kind) const {
  return CopyField(Find(id), &TQConnectHandle::GetKind, kind);
}

TQSuccess TQConnectionServer::GetNetworkLayer(uint32_t id, TQString& layer) const {
  return CopyField(Find(id), &TQConnectHandle::GetNetworkLayer, layer);
}

TQSuccess TQConnectionServer::GetParameters(uint32_t id, TQString& parameters) const {
  return CopyField(Find(id), &TQConnectHandle::GetParameters, parameters);
}

TQSuccess TQConnectionServer::GetConnect(uint32_t id, TQString& connect) const {
  return CopyField(Find(id), &TQConnectHandle::GetConnect, connect);
}

TQSuccess TQConnectionServer::GetFlags(uint32_t id, uint32_t& flags) const {
  return CopyField(Find(id), &TQConnectHandle::GetFlags, flags);
}

TQSuccess TQConnectionServer::GetId(uint32_t id, uint32_t& record_id) const {
  return CopyField(Find(id), &TQConnectHandle::GetId, record_id);
}

// Defining connections.

bool TQConnectionServer::IsNameFree(const TQString& name, ConnectionKind kind) const {
  return tq::IsNameFree(handles_, name, kind, Find(current_id_));
}

uint16_t TQConnectionServer::AllowedKinds() const { return tq::GetAllowedKinds(handles_, *this); }

TQConnectionOptions TQConnectionServer::MakeOptions(Purpose purpose) const {
  return {.is_name_free = std::bind_front(&TQConnectionServer::IsNameFree, this),
          .allowed_kinds = AllowedKinds(),
          .purpose = purpose};
}

TQSuccess TQConnectionServer::AddConnection(uint32_t, uint32_t, uint32_t& new_id) {
  new_id = 0;
  const Component component;
  if (!component.IsLoaded() || !MayChange(*this) || !LoadConnections(nullptr)) return TQSuccess::Failure();

  const TQConnectionOptions options = MakeOptions(Purpose::New);
  TQNewConnectionDialog dialog(nullptr, nullptr, sql_->GetManager(), options.allowed_kinds, &options);
  if (dialog.DoModal() != DialogResult::Ok) return TQSuccess::Failure();
  TQConnectEntry entry;
  dialog.GetResult(entry);

  const TQSuccess result = stores_->Add(entry, entry.GetKind(), new_id);
  UpdateHandles();
  if (!result) tq::ShowWarning(nullptr, LoadText(Text::CannotSave));
  return result;
}

TQSuccess TQConnectionServer::EditConnectionFields(Window* parent, TQConnectionFields& fields) {
  const Component component;
  if (!component.IsLoaded()) return TQSuccess::Failure();
  current_id_ = FindConnectionId(handles_, fields.name, fields.kind);
  const TQSuccess result = tq::EditWithDriver(sql_->GetManager(), parent, fields, MakeOptions(Purpose::Existing));
  current_id_ = 0;
  return TQSuccess::If(result.IsSuccess());
}

TQSuccess TQConnectionServer::EditConnection(uint32_t, uint32_t id, uint32_t& new_id) {
  const Component component;
  if (!component.IsLoaded() || !MayChange(*this) || !LoadConnections(nullptr)) return TQSuccess::Failure();
  TQConnectEntry* entry = stores_->Find(id);
  if (!entry) return TQSuccess::Failure();

  new_id = id;
  const TQConnectEntry before = *entry;
  TQListLPTQFirst& entries = stores_->GetEntries();
  const TQSuccess edited = TQConnectionListDialog(nullptr, *this, nullptr, nullptr, &entries).EditEntry(*entry);
  if (!edited) return TQSuccess::If(edited.IsThirdState());

  const TQSuccess result = stores_->Save();
  if (!result) tq::TakeBackChange(entries, *entry, before);
  new_id = entry->MakeConnectionId();
  UpdateHandles();
  if (!result) tq::ShowWarning(nullptr, LoadText(Text::CannotSave));
  return result;
}

TQSuccess TQConnectionServer::SelectConnection(Window* parent, TQConnectionSelection* selection, TQRepositoryLink* link,
                                               TQListLPTQFirst* entries) {
  if (!entries && stores_) entries = &stores_->GetEntries();
  return TQSuccess::If(TQConnectionListDialog(parent, *this, selection, link, entries).DoModal() == DialogResult::Ok);
}

// Trying them out.

TQSuccess TQConnectionServer::TestConnection(Window* parent, const TQConnectionFields& fields) {
  const Component component;
  return component.IsLoaded() ? tq::TestWithDriver(sql_->GetManager(), parent, fields) : TQSuccess::Failure();
}

TQSuccess TQConnectionServer::TestConnectionById(uint32_t id) {
  const TQConnectHandle* handle = Find(id);
  return handle ? TestConnection(nullptr, tq::GetFields(*handle)) : TQSuccess::Failure();
}

TQSuccess TQConnectionServer::CheckConnection(const TQConnectionFields& fields) {
  return TQSuccess::If(tq::BorrowConnection(sql_->GetManager(), fields).IsUsable());
}

TQSuccess TQConnectionServer::CheckConnectionById(uint32_t id) {
  const TQConnectHandle* handle = Find(id);
  return handle ? CheckConnection(tq::GetFields(*handle)) : TQSuccess::Failure();
}
