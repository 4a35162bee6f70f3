#pragma once

#include "agentbus/user_context.h"
#include "corekit/bus_client.h"

namespace tq {

// The client's service object. A client without one stands for a user who is offline and has no repository.
inline TQUserContext& GetUser(const TQBusClient* client) {
  class Nobody : public TQUserContext {
    TQString GetUserName() const override { return {}; }
    TQString GetPassword() const override { return {}; }
    uint32_t GetUserId() const override { return 0; }
  };

  if (client && client->GetWord2()) return *client->GetWord2();
  static Nobody nobody;
  return nobody;
}

}  // namespace tq
