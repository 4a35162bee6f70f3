#pragma once

#include "agentbus/bus.h"
#include "agentbus/message.h"
#include "sqlhub/manager_client.h"

inline constexpr char kTQSqlAgent[] = "STQ";

// Has the SQL manager from the "STQ" agent for as long as it lives. It must end before the bus stops.
class TQ_EXPORT TQSqlManagerRequest final : public TQBusObjectMessage {
 public:
  explicit TQSqlManagerRequest(TQBusData data = 0) : TQBusObjectMessage(data, kTQSqlAgent) {
    if (!TQBus_SendMessage(SetOpen())) SetObject(nullptr);
  }
  TQSqlManagerRequest(const TQSqlManagerRequest&) = delete;
  TQSqlManagerRequest& operator=(const TQSqlManagerRequest&) = delete;
  ~TQSqlManagerRequest() override { TQBus_SendMessage(SetRelease(GetObject())); }

  // Null when the agent has not handed it out.
  TQSqlManagerClient* GetManager() const { return GetObjectAs<TQSqlManagerClient>(); }
};
