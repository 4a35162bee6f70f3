#pragma once

#include "agentbus/message.h"

inline constexpr char kTQProcedureAgent[] = "SP_MNG";

// Knows the connections on which the user may run stored procedures. A session keeps one: see
// TQUserContext::GetProcedureManager.
class TQ_EXPORT TQProcedureManagerClient : public TQFirst {
 public:
  ~TQProcedureManagerClient() override;

  // The session calls these when it has opened, and before it closes.
  virtual void SetUp(TQBusClient* client) = 0;
  virtual void TearDown(TQBusClient* client) = 0;
};

// Create brings back a new manager as the object, and Release deletes it.
class TQ_EXPORT TQProcedureManagerMessage : public TQBusObjectMessage {
 public:
  explicit TQProcedureManagerMessage(TQBusData data) : TQBusObjectMessage(data, kTQProcedureAgent) {}
  ~TQProcedureManagerMessage() override;
};
