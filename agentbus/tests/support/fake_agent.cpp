#include "support/fake_agent.h"

#include <memory>
#include <utility>

#include "agentbus/bus.h"
#include "support/started_application.h"

namespace tq::test {

FakeAgent::FakeAgent(const TQString& identifier, Handler answer)
    : TQAgentRegistration("fake " + identifier), handler(std::move(answer)) {
  SetAgentNumber(ProvideAgentId(identifier));
  TQAgentRegistration::Init();
  TQAgentRegistry& registry = TQBus_GetBus()->GetRegistry();
  entry_ = registry.Add(std::make_unique<TQRegisteredAgent>(*this));
  registry.MoveToFront(entry_);
}

FakeAgent::~FakeAgent() { TQBus_GetBus()->GetRegistry().Remove(entry_); }

TQSuccess FakeAgent::ProcessMessage(TQBusMessage& message) {
  // Noted before the handler runs, so commands that the handler refuses are listed too.
  received.push_back(message.GetCommand());
  return handler ? handler(message) : TQSuccess::Ok();
}

}  // namespace tq::test
