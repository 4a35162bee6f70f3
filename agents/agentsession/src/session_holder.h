#pragma once

#include <memory>
#include <vector>

#include "agentbus/session_messages.h"
#include "session.h"

namespace tq {

// Opens, owns and closes sessions. The client may be null. A failure carries a TQSessionError, where one fits.
class SessionHolder {
 public:
  TQSuccess Open(const TQLogon& logon, TQBusClient* client, TQUserContext*& opened);
  TQSuccess Close(const TQFirst* session, TQBusClient* client);

 private:
  std::vector<std::unique_ptr<Session>> sessions_;
};

}  // namespace tq
