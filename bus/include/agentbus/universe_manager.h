#pragma once

#include "agentbus/message.h"

inline constexpr char kTQUniverseAgent[] = "UNV_MNG";

// Knows the universes on this machine. A session keeps one: see TQUserContext::GetUniverseManager. It learns who the
// user is from the client that each operation is given.
class TQ_EXPORT TQUniverseManagerClient : public TQFirst {
 public:
  ~TQUniverseManagerClient() override;

  // The session calls these when it has opened, and before it closes.
  virtual void SetUp(TQBusClient* client) = 0;
  virtual void Clear(TQBusClient* client) = 0;
};

// Create brings back a new manager as the object, and Release deletes it.
class TQ_EXPORT TQUniverseManagerMessage : public TQBusObjectMessage {
 public:
  explicit TQUniverseManagerMessage(TQBusData data) : TQBusObjectMessage(data, kTQUniverseAgent) {}
  ~TQUniverseManagerMessage() override;
};
