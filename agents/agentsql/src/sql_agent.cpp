#include "agentbus/agent_ids.h"
#include "agentbus/agent_registration.h"
#include "agentbus/entry_points.h"
#include "sqlhub/manager.h"
#include "sqlhub/manager_request.h"

namespace {

// Hands the same manager to everybody. It has it for its whole life, and so keeps the process's pool alive.
class TQSqlAgent final : public TQAgentRegistration {
 public:
  explicit TQSqlAgent(const TQString& line) : TQAgentRegistration(line) {
    SetAgentNumber(TQBus_GetAgentId(kTQSqlAgent));
  }

  // Every other command succeeds without effect: giving the manager back is one of them.
  TQSuccess ProcessMessage(TQBusMessage& message) override {
    if (message.GetCommand() != BusCommand::Open) return TQSuccess::Ok();
    auto* request = dynamic_cast<TQBusObjectMessage*>(&message);
    if (request) request->SetObject(&manager_);
    return TQSuccess::Ok();
  }

  TQSuccess Init() override {
    if (!TQAgentRegistration::Init()) return TQSuccess::Failure();
    return GetContext()->CreateResource("sqlhub");
  }

  // Requesters may still hold the manager, so it stays, and so do its texts.
  TQSuccess Release() override { return TQSuccess::Ok(); }

 private:
  TQSqlManager manager_;
};

}  // namespace

TQAgentRegistration* CreateAgentRegistration(const TQString& line) { return new TQSqlAgent(line); }
