/*
 * Lends a host the user's procedure connections, and one open link at a time. The refresh flag,
 * read once in SetUp, picks the pair of calls that fetches the list and gives it back: SetUp and
 * TearDown when it is off, Refresh and Release when it is on. The other pair then does nothing.
 */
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

// The result is never null, but the link it points to is null after an index out of range, since
// the former link is closed first. The address stays the same from call to call.
TQProcedureLink* const* TQProcedureManager::Open(int32_t index) {
  Close();
  if (index >= 0 && index < connections_.GetCount()) {
    link_ = TQProcedureLink::Open(*connections_.GetAt(index)).release();
  }
  return &link_;
}

void TQProcedureManager::Close() { delete std::exchange(link_, nullptr); }

// The position need not be in the open link's list, and there need be no link at all.
TQSuccess TQProcedureManager::GetItemText(TQPosition position, TQString& text) const {
  const TQFirst* element = position ? TQListLPTQFirst::GetAtPosition(position) : nullptr;
  const auto* item = dynamic_cast<const TQProcedureItem*>(element);
  return item ? item->GetFullName(text) : TQSuccess::Failure();
}

void TQProcedureManager::FetchConnections(TQBusClient* client) {
  // A second Refresh would otherwise list every connection twice.
  if (connections_.GetCount() > 0) GiveConnectionsBack(client);
  uint32_t unused = 0;
  GetUser(client).ListProcedureConnections(connections_, unused, FetchPurpose::Use);
}

// The entries are released while the list still holds them, so emptying it comes second.
void TQProcedureManager::GiveConnectionsBack(TQBusClient* client) {
  GetUser(client).ReleaseProcedureConnections(connections_);
  connections_.RemoveAll();
}

}  // namespace tq
