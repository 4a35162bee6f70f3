#pragma once

#include <cstdint>

#include "agentbus/message.h"
#include "corekit/list.h"

class TQProcedureLink;
class TQRdbmsConnectList;

inline constexpr char kTQProcedureAgent[] = "SP_MNG";

// Knows the connections on which the user may run stored procedures. A session keeps one: see
// TQUserContext::GetProcedureManager.
class TQ_EXPORT TQProcedureManagerClient : public TQFirst {
 public:
  ~TQProcedureManagerClient() override;

  // The session calls these when it has opened, and before it closes.
  virtual void SetUp(TQBusClient* client) = 0;
  virtual void TearDown(TQBusClient* client) = 0;

  // A host uses the connections between these two, since a session may fetch its lists for every use.
  virtual void Refresh(TQBusClient* client) = 0;
  virtual void Release(TQBusClient* client) = 0;
  virtual TQRdbmsConnectList* GetConnections() = 0;

  // Closes the link, and opens one (procstore/link.h) on the connection at that index. The manager owns it, and answers
  // where it keeps it: null is found there after a failure, and after Close.
  virtual TQProcedureLink* const* Open(int32_t index) = 0;
  virtual void Close() = 0;

  // The full name of the procedure at a position in a list of them, such as a link's, whether a link is open or not.
  // Fails only for a null position, or one whose element is no procedure.
  virtual TQSuccess GetItemText(TQPosition position, TQString& text) const = 0;
};

// Create brings back a new manager as the object, and Release deletes it.
class TQ_EXPORT TQProcedureManagerMessage : public TQBusObjectMessage {
 public:
  explicit TQProcedureManagerMessage(TQBusData data) : TQBusObjectMessage(data, kTQProcedureAgent) {}
  ~TQProcedureManagerMessage() override;
};
