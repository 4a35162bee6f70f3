// The "RESMGR" agent: the resource manager's place on the bus.

#include <memory>

#include "agentbus/agent_ids.h"
#include "agentbus/agent_registration.h"
#include "agentbus/bus_error.h"
#include "agentbus/entry_points.h"
#include "resource_manager.h"

namespace tq::resources {
namespace {

constexpr const char* kTextsModule = "resmgr";

class ManagerContext : public TQResourceManagerContext {
 public:
  explicit ManagerContext(const ResourceManager& manager) : manager_(manager) {}

  bool IsLockedBy(const TQBusClient* client, const TQResource* resource) const override {
    const std::shared_ptr<TQManagedResource> managed = manager_.Find(resource);
    return managed && managed->IsLockedBy(client, resource);
  }

  TQBusClient* GetLockHolder(const TQResource* resource) const override {
    const std::shared_ptr<TQManagedResource> managed = manager_.Find(resource);
    return managed ? managed->GetLockHolder() : nullptr;
  }

 private:
  const ResourceManager& manager_;
};

class TQResourceManagerAgent : public TQAgentRegistration {
 public:
  explicit TQResourceManagerAgent(const TQString& line) : TQAgentRegistration(line) {
    SetAgentNumber(TQResourceMessage::SetDefaultTarget(TQBus_GetAgentId(kTQResourceManagerAgent)));
  }

  TQSuccess ProcessMessage(TQBusMessage& message) override {
    const Outcome outcome = Serve(message);
    if (outcome.error) TQRecordError<TQBusError>(&message, static_cast<int32_t>(*outcome.error), GetAgentNumber());
    return TQSuccess::If(outcome.succeeded);
  }

  TQSuccess Init() override {
    if (GetContext()) return TQSuccess::Ok();
    SetContext(std::make_unique<ManagerContext>(manager_));
    // Documents can do without the texts of errors.
    if (GetContext()->CreateResource(kTextsModule).IsSuccess()) GetContext()->CreateCatalogue();
    return TQSuccess::Ok();
  }

  // The agent goes on serving, so it keeps its context.
  TQSuccess Release() override { return TQSuccess::If(manager_.IsEmpty()); }

 private:
  Outcome Serve(TQBusMessage& message) {
    auto* request = dynamic_cast<TQResourceMessage*>(&message);
    if (message.GetCommand() == BusCommand::GetContext) {
      if (!request || !request->GetNode()) return FindContext(message);
    } else if (!message.GetClient()) {
      return ResourceError::NoRequester;
    }
    if (request) return manager_.Serve(*request);

    // Any other class of message has no node, resource or parameters, and fails for the lack of them.
    TQResourceMessage bare(message.GetClient());
    bare.SetCommand(message.GetCommand());
    return manager_.Serve(bare);
  }

  // That of the owning agent, if the message names one.
  TQSuccess FindContext(TQBusMessage& message) const {
    auto* addressed = dynamic_cast<TQBusParamMessage*>(&message);
    const uint32_t owner = addressed ? addressed->GetParameter(TQResourceMessage::kOwningAgent) : 0;
    return owner != 0 && owner != GetAgentNumber() ? ForwardToOwner(*addressed) : ReplyWithContext(message);
  }

  ResourceManager manager_;
};

}  // namespace
}  // namespace tq::resources

TQAgentRegistration* CreateAgentRegistration(const TQString& line) {
  return new tq::resources::TQResourceManagerAgent(line);
}
