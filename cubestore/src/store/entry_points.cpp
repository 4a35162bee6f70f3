/*
 * Answers the bus messages that create, open and release documents. Each new document shares the
 * function dictionary in the agent's state, which is built when the first document is asked for.
 */
#include "agentbus/entry_points.h"

#include <memory>
#include <utility>

#include "agentbus/dynamic_agent.h"
#include "cubestore/agent_state.h"
#include "resrequest/resource_message.h"
#include "store/dictionary.h"
#include "store/document.h"

namespace {

std::unique_ptr<_TQLDB> NewDocument(const TQResourceMessage& request, TQLdbAgentState& agent, TQContainerNodePtr node) {
  // The flag is set before the build, whose result is not checked, so the build is tried once for
  // each agent state.
  if (!std::exchange(agent.is_built, true)) tq::BuildFunctionDictionary(*agent.functions, agent.libraries);
  // Content of another type, or none, gives a null header, which the constructor accepts.
  const auto* header = dynamic_cast<const TQResourceHeader*>(request.GetContent());
  return std::make_unique<_TQLDB>(request.GetData(), header, agent.functions, std::move(node));
}

TQSuccess Create(TQResourceMessage& request, TQLdbAgentState& agent) {
  return TQSuccess::If(request.SetResource(NewDocument(request, agent, nullptr).release()));
}

TQSuccess Load(TQResourceMessage& request, TQLdbAgentState& agent) {
  const TQContainerNodePtr& node = request.GetNode();
  std::unique_ptr<_TQLDB> document = NewDocument(request, agent, node);
  // On failure the unique pointer deletes the half-read document and the request gets no resource.
  if (!node || !document->LoadFromContainer(*node)) return TQSuccess::Failure();
  request.SetResource(document.release());
  return TQSuccess::Ok();
}

TQSuccess Delete(TQResourceMessage& request) {
  delete request.GetResource();
  // Keeps the request from holding a pointer to the deleted document.
  request.ClearResource();
  return TQSuccess::Ok();
}

TQSuccess ProcessLDBMessage(TQBusMessage& message, TQDynamicAgentRegistration& agent) {
  auto* request = dynamic_cast<TQResourceMessage*>(&message);
  auto* state = dynamic_cast<TQLdbAgentState*>(&agent);
  // Both casts give null for an object of another type, and the message is refused.
  if (!request || !state) return TQSuccess::Failure();
  switch (request->GetCommand()) {
    case BusCommand::Create:
      return Create(*request, *state);
    case BusCommand::Open:
      return Load(*request, *state);
    case BusCommand::Release:
      return Delete(*request);
    default:
      return TQSuccess::Failure();
  }
}

}  // namespace

bool InitDynamicAgent(TQDynamicAgentRegistration&, uint16_t) { return true; }

TQProcessFunction* GetDynamicProcessMessage(uint16_t) { return ProcessLDBMessage; }

bool ReleaseDynamicAgent(TQDynamicAgentRegistration&, uint16_t) { return true; }
