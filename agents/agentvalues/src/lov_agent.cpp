// The implementation of the "LOV" agent, which the bus makes. It keeps no state: a list belongs to its requester.

#include "agentbus/entry_points.h"
#include "promptvars/lov_message.h"
#include "valuelist/lov.h"

namespace {

TQSuccess ProcessLOVMessage(TQBusMessage& message, TQDynamicAgentRegistration&) {
  auto* request = dynamic_cast<TQLovMessage*>(&message);
  if (!request) return TQSuccess::Failure();
  switch (request->GetCommand()) {
    case BusCommand::Create:
      request->SetLov(new TQLov(request->GetClient()));
      return TQSuccess::If(request->GetLov() != nullptr);
    case BusCommand::Release:
      if (!request->GetLov()) return TQSuccess::Failure();
      delete request->GetLov();
      return TQSuccess::Ok();
    default:
      return TQSuccess::Failure();
  }
}

}  // namespace

bool InitDynamicAgent(TQDynamicAgentRegistration&, uint16_t) { return true; }

TQProcessFunction* GetDynamicProcessMessage(uint16_t) { return ProcessLOVMessage; }

bool ReleaseDynamicAgent(TQDynamicAgentRegistration&, uint16_t) { return true; }
