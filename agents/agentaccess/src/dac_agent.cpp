/*
 * Makes and deletes connection servers on request from the bus. Create puts a new server into the
 * message, and from then on the requester must send it back with Release, since the agent holds no
 * pointer to it.
 */
#include "agentbus/agent_ids.h"
#include "agentbus/agent_registration.h"
#include "agentbus/entry_points.h"
#include "linkdialogs/connection_server.h"

namespace {

// Makes a server for every requester, and keeps track of none.
class TQDacAgent final : public TQAgentRegistration {
 public:
  explicit TQDacAgent(const TQString& line) : TQAgentRegistration(line) {
    SetAgentNumber(TQBus_GetAgentId(kTQDacAgent));
  }

  TQSuccess ProcessMessage(TQBusMessage& message) override {
    auto* request = dynamic_cast<TQBusObjectMessage*>(&message);
    if (!request) return TQSuccess::Failure();
    switch (request->GetCommand()) {
      case BusCommand::Create:
        return TQSuccess::If(request->SetObject(new TQConnectionServer(request->GetClient())) != nullptr);
      case BusCommand::Release:
        return DeleteServer(*request);
      default:
        return TQSuccess::Failure();
    }
  }

 private:
  // An object of another class, or none, is refused and left alone.
  static TQSuccess DeleteServer(TQBusObjectMessage& request) {
    const auto* server = request.GetObjectAs<TQConnectionServer>();
    if (!server) return TQSuccess::Failure();
    // Emptied before the delete, so that the request does not keep a pointer to a deleted server.
    request.SetObject(nullptr);
    delete server;
    return TQSuccess::Ok();
  }
};

}  // namespace

TQAgentRegistration* CreateAgentRegistration(const TQString& line) { return new TQDacAgent(line); }
