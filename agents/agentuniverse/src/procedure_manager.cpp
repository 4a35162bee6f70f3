#include "procedure_manager.h"

#include <utility>

#include "procstore/link.h"
#include "user.h"

namespace tq {

void TQProcedureManager::SetUp(TQBusClient* client) {
  refreshes_ = GetUser(client).GetRefreshFlag();
  if (!refreshes_) FetchConnections(client);
}

void TQProcedureManager::TearDown(TQBusClient* client) {
  if (!refreshes_) GiveConnectionsBack(client);
}

void TQProcedureManager::Refresh(TQBusClient* client) {
  if (refreshes_) FetchConnections(client);
}

void TQProcedureManager::Release(TQBusClient* client) {
  if (refreshes_) GiveConnectionsBack(client);
}

TQProcedureLink* const* TQProcedureManager::Open(int32_t index) {
  Close();
  if (index >= 0 && index < connections_.GetCount()) {
    link_ = TQProcedureLink::Open(*connections_.GetAt(index)).release();
  }
  return &link_;
}

void TQProcedureManager::Close() { delete std::exchange(link_, nullptr); }

TQSuccess TQProcedureManager::GetItemText(TQPosition position, TQString& text) const {
  if (!link_ || !position) return TQSuccess::Failure();
  return static_cast<const TQProcedureItem*>(link_->GetProcedures().GetAt(position))->GetFullName(text);
}

void TQProcedureManager::FetchConnections(TQBusClient* client) {
  // A second Refresh would otherwise list every connection twice.
  if (connections_.GetCount() > 0) GiveConnectionsBack(client);
  uint32_t unused = 0;
  GetUser(client).ListProcedureConnections(connections_, unused, FetchPurpose::Use);
}

void TQProcedureManager::GiveConnectionsBack(TQBusClient* client) {
  GetUser(client).ReleaseProcedureConnections(connections_);
  connections_.RemoveAll();
}

}  // namespace tq
