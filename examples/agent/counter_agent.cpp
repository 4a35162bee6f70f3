// examples/agent/counter_agent.cpp
#include <agentbus/agent_ids.h>
#include <agentbus/agent_registration.h>
#include <agentbus/bus_error.h>
#include <agentbus/entry_points.h>
#include <agentbus/param_message.h>

namespace {

constexpr int32_t kUnknownRequest = 1;  // a text of language/count.strings

// Hands out 1, 2, 3... in the first parameter.
class CounterAgent : public TQAgentRegistration {
 public:
  // The module is set here because Init creates its resource by that name.
  explicit CounterAgent(const TQString& line) : TQAgentRegistration(line) {
    SetAgentNumber(TQBus_GetAgentId("COUNTER"));
    SetModule("count");
  }

  // The order counts: the context is used after the base class has been set up, and the catalogue
  // comes after the resource.
  TQSuccess Init() override {
    if (!TQAgentRegistration::Init() || !GetContext()->CreateResource(GetModule())) return TQSuccess::Failure();
    return GetContext()->CreateCatalogue();
  }

  TQSuccess ProcessMessage(TQBusMessage& message) override {
    // Answered before the cast below, so a request for the context need not carry parameters.
    if (message.GetCommand() == BusCommand::GetContext) return ReplyWithContext(message);

    auto* request = dynamic_cast<TQBusParamMessage*>(&message);
    if (!request || request->GetCommand() != BusCommand::Create) {
      TQRecordError<TQBusError>(&message, kUnknownRequest, GetAgentNumber());
      return TQSuccess::Failure();
    }
    // Counts up before answering, so the first reply is 1. Refused requests leave the count alone.
    request->SetParameter(0, ++count_);
    return TQSuccess::Ok();
  }

 private:
  uint32_t count_ = 0;
};

}  // namespace

TQAgentRegistration* CreateAgentRegistration(const TQString& line) { return new CounterAgent(line); }
