/*
 * Registers two agents that make and destroy managers on request over the bus, one kind for
 * universes and one for procedures. CreateAgentRegistrations adds both to the given list; from
 * then on the command of each message decides whether ProcessMessage makes a manager or deletes
 * one.
 */
#include "agentbus/agent_ids.h"
#include "agentbus/agent_registration.h"
#include "agentbus/entry_points.h"
#include "procedure_manager.h"
#include "universe_manager.h"

namespace {

// Makes a manager for each request, and holds nothing itself.
template <class Manager>
class ManagerAgent final : public TQAgentRegistration {
 public:
  ManagerAgent(const TQString& line, const TQString& identifier) : TQAgentRegistration(line) {
    SetAgentNumber(TQBus_GetAgentId(identifier));
  }

  TQSuccess ProcessMessage(TQBusMessage& message) override {
    auto* request = dynamic_cast<TQBusObjectMessage*>(&message);
    if (request && message.GetCommand() == BusCommand::Create) {
      return TQSuccess::If(request->SetObject(new Manager) != nullptr);
    }
    if (request && message.GetCommand() == BusCommand::Release) {
      // Ownership comes back with the request, so the manager is deleted on return. A request that
      // yields no manager of this type fails.
      const std::unique_ptr<Manager> manager(request->GetObjectAs<Manager>());
      return TQSuccess::If(manager != nullptr);
    }
    return TQSuccess::Failure();
  }
};

using TQUniverseAgent = ManagerAgent<tq::TQUniverseManager>;
using TQProcedureAgent = ManagerAgent<tq::TQProcedureManager>;

}  // namespace

void CreateAgentRegistrations(const TQString& line, TQListLPTQFirst& agents) {
  if (auto* agent = new TQUniverseAgent(line, kTQUniverseAgent)) agents.AddTail(agent);
  if (auto* agent = new TQProcedureAgent(line, kTQProcedureAgent)) agents.AddTail(agent);
}
