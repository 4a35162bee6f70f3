#pragma once

#include <cstdint>

#include "agentbus/message.h"
#include "corekit/bus_client.h"
#include "linkdialogs/connection_fields.h"

class TQConnectHandle;
class TQListLPTQFirst;
class TQListULong;
class TQRepositoryLink;

namespace tq::widgets {
class Window;
}

inline constexpr char kTQDacAgent[] = "DAC";

// A request to the "DAC" agent. Create brings back a new TQDacClient that works for the message's client, whose session
// must be open by then. Release deletes it, and with it whatever it has not saved.
class TQ_EXPORT TQDacMessage : public TQBusObjectMessage {
 public:
  explicit TQDacMessage(TQBusData data) : TQBusObjectMessage(data, kTQDacAgent) {}
};

// The stored connections as their users see them. A library that only calls this interface names linkdialogs_interface
// among its links, and not linkdialogs.
//
// An id is a connection id (TQMakeConnectionId). A parent window may be null. For one thread: that of the windows.
class TQ_EXPORT TQDacClient : public TQBusClient {
 public:
  TQDacClient() = default;
  explicit TQDacClient(const TQBusClient* client) : TQBusClient(client) {}

  // Opens the stores unless they are open, and brings the handles up to date. While they are open, everybody else finds
  // them read-only. Without a link it makes its own, if it needs one. Fails when the client has no user context.
  virtual TQSuccess LoadConnections(TQRepositoryLink* link) = 0;
  // Closes the stores even when saving fails. The handles stay as they are.
  virtual TQSuccess CloseConnections(bool save) = 0;

  // A TQConnectHandle for each connection, and their ids in the same order. The server keeps ownership, and a handle
  // lasts for as long as its id is listed.
  virtual const TQListULong* GetIdList() const = 0;
  virtual const TQListLPTQFirst* GetHandleList() const = 0;
  virtual int32_t GetConnectionCount() const = 0;

  // These fail, and leave their output alone, when no handle has the id.
  virtual TQSuccess GetLogName(uint32_t id, TQString& name) const = 0;
  virtual TQSuccess GetRdbms(uint32_t id, TQString& rdbms) const = 0;
  virtual TQSuccess GetKind(uint32_t id, ConnectionKind& kind) const = 0;
  virtual TQSuccess GetNetworkLayer(uint32_t id, TQString& layer) const = 0;
  virtual TQSuccess GetParameters(uint32_t id, TQString& parameters) const = 0;
  virtual TQSuccess GetConnect(uint32_t id, TQString& connect) const = 0;
  virtual TQSuccess GetFlags(uint32_t id, uint32_t& flags) const = 0;
  virtual TQSuccess GetId(uint32_t id, uint32_t& record_id) const = 0;
  virtual TQConnectHandle* Find(uint32_t id) const = 0;

  // Lets the user define a connection, and saves. Cancelling is a failure. The new id is 0 unless it was written.
  virtual TQSuccess AddConnection(uint32_t reserved1, uint32_t reserved2, uint32_t& new_id) = 0;
  // Lets the user edit the fields, and stores nothing. Cancelling is a failure.
  virtual TQSuccess EditConnectionFields(tq::widgets::Window* parent, TQConnectionFields& fields) = 0;
  // Lets the user edit a stored connection, and saves; what cannot be written is taken back. Cancelling is a success.
  // The connection gets a new id with a new kind and, in a file, also with a new name.
  virtual TQSuccess EditConnection(uint32_t reserved, uint32_t id, uint32_t& new_id) = 0;
  // Runs a TQConnectionListDialog, and succeeds when it ends with OK. Any of the pointers may be null.
  //
  // The dialog works on the given entries, or else on those that are loaded; its changes then wait for the next save,
  // however it ends. With neither, it opens the stores itself, and saves on OK.
  virtual TQSuccess SelectConnection(tq::widgets::Window* parent, TQConnectionSelection* selection,
                                     TQRepositoryLink* link, TQListLPTQFirst* entries) = 0;

  // These connect to the database, and show the user how it went.
  virtual TQSuccess TestConnection(tq::widgets::Window* parent, const TQConnectionFields& fields) = 0;
  virtual TQSuccess TestConnectionById(uint32_t id) = 0;
  // Whether the driver loads and accepts the connect string. These neither connect nor show anything.
  virtual TQSuccess CheckConnection(const TQConnectionFields& fields) = 0;
  virtual TQSuccess CheckConnectionById(uint32_t id) = 0;
};
