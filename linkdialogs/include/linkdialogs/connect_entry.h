#pragma once

#include <cstdint>

#include "repodefs/rdbms_connect.h"
#include "repodefs/record_field.h"
#include "sqlhub/connection_options.h"

class TQBusClient;

// A connection's definition, with more and more of what the stores know about it. All three classes are plain values.

enum class ConnectionAccess : uint32_t { None = 0, ReadOnly = 2, Writable = 3 };

// What the next save has to do.
enum class ConnectionState : uint32_t { None = 0, Unchanged = 1, New = 2, Deleted = 3, Modified = 4 };

// What a connection is known by across its sources. Only the low half of a repository's record id counts.
constexpr uint32_t TQMakeConnectionId(uint32_t record_id, ConnectionKind kind) {
  constexpr int kRecordIdShift = 16;
  return record_id << kRecordIdShift | static_cast<uint16_t>(kind);
}

// A connection as a file or the repository keeps it. Its id is its record id there.
class TQ_EXPORT TQStoredConnect : public TQRdbmsConnect {
  TQ_DECLARE_CLASS();

 public:
  TQStoredConnect() = default;
  TQStoredConnect(const TQRdbmsConnect& connection, int32_t owner) : TQRdbmsConnect(connection) { SetOwner(owner); }

  // The id of the user who made a repository connection. The files have no use for it.
  TQ_FIELD(int32_t, Owner)
};

// One element of a TQConnectionList.
class TQ_EXPORT TQConnectEntry : public TQStoredConnect {
  TQ_DECLARE_CLASS();

 public:
  TQConnectEntry() = default;
  TQConnectEntry(const TQStoredConnect& connection, ConnectionKind kind, ConnectionAccess access,
                 ConnectionState state);

  TQ_FIELD(ConnectionKind, Kind)
  TQ_FIELD(ConnectionAccess, Access)
  TQ_FIELD(ConnectionState, State)
  // Marks a deleted entry whose connection lives on under another kind, and so must not go before that is written.
  TQ_FIELD(bool, Moved)

  uint32_t MakeConnectionId() const { return TQMakeConnectionId(GetId(), GetKind()); }
  bool IsReadOnly() const { return GetAccess() == ConnectionAccess::ReadOnly; }
};

// A copy of an entry that remembers which connection it stands for.
class TQ_EXPORT TQConnectHandle : public TQConnectEntry {
  TQ_DECLARE_CLASS();

 public:
  TQConnectHandle(const TQConnectEntry& entry, uint32_t connection_id);
  TQConnectHandle(const TQConnectEntry& entry, uint32_t record_id, ConnectionKind kind);
  // Empty until it is refreshed. The server is borrowed.
  TQConnectHandle(uint32_t connection_id, const TQBusClient* server);

  TQ_READ_ONLY_FIELD(uint32_t, ConnectionId)
  TQ_READ_ONLY_FIELD(const TQBusClient*, Server)

  // Reads the connection afresh from its source, all but its owner and access. Fails without a server, and when the
  // connection is not there.
  TQSuccess Refresh();
};

// The form of a TQRdbmsConnect, and then the owner. This is what the files hold.
TQ_EXPORT TQOutArchive& operator<<(TQOutArchive& archive, const TQStoredConnect& connection);
TQ_EXPORT TQInArchive& operator>>(TQInArchive& archive, TQStoredConnect& connection);

// The form of a TQStoredConnect, and then the kind, the access and the state.
TQ_EXPORT TQOutArchive& operator<<(TQOutArchive& archive, const TQConnectEntry& entry);
TQ_EXPORT TQInArchive& operator>>(TQInArchive& archive, TQConnectEntry& entry);
