#include "linkdialogs/connect_entry.h"

#include "corekit/archive.h"
#include "linkdialogs/connection_list.h"

TQ_DEFINE_CREATABLE_CLASS(TQStoredConnect, TQRdbmsConnect);
TQ_DEFINE_CREATABLE_CLASS(TQConnectEntry, TQStoredConnect);
TQ_DEFINE_CLASS(TQConnectHandle, TQConnectEntry);

TQConnectEntry::TQConnectEntry(const TQStoredConnect& connection, ConnectionKind kind, ConnectionAccess access,
                               ConnectionState state)
    : TQStoredConnect(connection), Kind_(kind), Access_(access), State_(state) {}

TQConnectHandle::TQConnectHandle(const TQConnectEntry& entry, uint32_t connection_id)
    : TQConnectEntry(entry), ConnectionId_(connection_id) {}

TQConnectHandle::TQConnectHandle(const TQConnectEntry& entry, uint32_t record_id, ConnectionKind kind)
    : TQConnectHandle(entry, TQMakeConnectionId(record_id, kind)) {}

TQConnectHandle::TQConnectHandle(uint32_t connection_id, const TQBusClient* server)
    : ConnectionId_(connection_id), Server_(server) {}

TQSuccess TQConnectHandle::Refresh() {
  TQConnectionList stores(GetServer());
  const TQConnectEntry* entry = stores.Open().IsSuccess() ? stores.Find(GetConnectionId()) : nullptr;
  if (!entry) return TQSuccess::Failure();
  TQRdbmsConnect::operator=(*entry);
  SetKind(entry->GetKind());
  SetState(entry->GetState());
  return TQSuccess::Ok();
}

TQOutArchive& operator<<(TQOutArchive& archive, const TQStoredConnect& connection) {
  return archive << static_cast<const TQRdbmsConnect&>(connection) << connection.GetOwner();
}

TQInArchive& operator>>(TQInArchive& archive, TQStoredConnect& connection) {
  archive >> static_cast<TQRdbmsConnect&>(connection);
  connection.SetOwner(archive.ReadValue<int32_t>());
  return archive;
}

TQOutArchive& operator<<(TQOutArchive& archive, const TQConnectEntry& entry) {
  return archive << static_cast<const TQStoredConnect&>(entry) << static_cast<uint16_t>(entry.GetKind())
                 << static_cast<uint32_t>(entry.GetAccess()) << static_cast<uint32_t>(entry.GetState());
}

TQInArchive& operator>>(TQInArchive& archive, TQConnectEntry& entry) {
  archive >> static_cast<TQStoredConnect&>(entry);
  entry.SetKind(ConnectionKind{archive.ReadValue<uint16_t>()});
  entry.SetAccess(ConnectionAccess{archive.ReadValue<uint32_t>()});
  entry.SetState(ConnectionState{archive.ReadValue<uint32_t>()});
  return archive;
}
