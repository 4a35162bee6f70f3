/*
 * Turns requests to the resource manager into a command, a node and a resource on one message. The
 * command setters go through the private SetRequest overloads and return the message itself, so
 * that it can be filled again, even in a chain. What a new request does not replace stays from the
 * one before. The target number is shared by the whole process and read when a message is built.
 */
#include "resrequest/resource_message.h"

#include <atomic>

#include "agentbus/agent_ids.h"

namespace {

// Atomic, so that threads may build messages while the number is set; constinit gives it its 0
// before any constructor of a static object runs.
constinit std::atomic<uint32_t> default_target = 0;

}  // namespace

TQResourceMessage::~TQResourceMessage() = default;

uint32_t TQResourceMessage::GetDefaultTarget() { return default_target; }

// Messages that exist already keep the number they were built with.
uint32_t TQResourceMessage::SetDefaultTarget(uint32_t agent_number) { return default_target = agent_number; }

TQResourceMessage& TQResourceMessage::SetCreate(TQContainerNodePtr node) {
  return SetRequest(BusCommand::Create, std::move(node), nullptr);
}

TQResourceMessage& TQResourceMessage::SetRelease(TQResource* resource) {
  return SetRequest(BusCommand::Release, resource);
}

TQResourceMessage& TQResourceMessage::SetReleaseAgent(TQResource* resource) {
  return SetRequest(BusCommand::ReleaseAgent, resource);
}

TQResourceMessage& TQResourceMessage::SetQueryAgent(TQResource* resource) {
  return SetRequest(BusCommand::QueryAgent, resource);
}

TQResourceMessage& TQResourceMessage::SetOpen(TQContainerNodePtr node) {
  return SetRequest(BusCommand::Open, std::move(node), nullptr);
}

TQResourceMessage& TQResourceMessage::SetClose(TQResource* resource) { return SetRequest(BusCommand::Close, resource); }

TQResourceMessage& TQResourceMessage::SetSave(TQContainerNodePtr node, TQResource* resource) {
  return SetRequest(BusCommand::Save, std::move(node), resource);
}

TQResourceMessage& TQResourceMessage::SetCommand6(TQContainerNodePtr node, TQResource* resource) {
  return SetRequest(BusCommand::QueryResource, std::move(node), resource);
}

TQResourceMessage& TQResourceMessage::SetCommand7(TQContainerNodePtr node, TQResource* resource) {
  return SetRequest(BusCommand::QueryResourceAgain, std::move(node), resource);
}

TQResourceMessage& TQResourceMessage::SetLock(TQResource* resource) { return SetRequest(BusCommand::Lock, resource); }

TQResourceMessage& TQResourceMessage::SetUnlock(TQResource* resource) {
  return SetRequest(BusCommand::Unlock, resource);
}

TQResourceMessage& TQResourceMessage::SetGetContext(TQContainerNodePtr node) {
  // Without a node even the command stays as it was.
  return node ? SetRequest(BusCommand::GetContext, std::move(node), nullptr) : *this;
}

TQResource* TQResourceMessage::SetResource(TQResource* resource) {
  // SetRelease(nullptr) after SetSave(node, document) thus releases that document.
  if (resource) resource_ = resource;
  return resource;
}

TQResourceMessage& TQResourceMessage::SetRequest(BusCommand command, TQResource* resource) {
  SetCommand(command);
  SetResource(resource);
  return *this;
}

TQResourceMessage& TQResourceMessage::SetRequest(BusCommand command, TQContainerNodePtr node, TQResource* resource) {
  // Unlike the resource, the node is replaced even by null, which gives up the message's share in
  // the old one.
  SetNode(std::move(node));
  return SetRequest(command, resource);
}

TQResourceMessageForAgent::TQResourceMessageForAgent(TQBusData data, const TQString& agent_identifier, uint16_t index)
    : TQResourceMessage(data) {
  SetParameter(index, TQBus_GetAgentId(agent_identifier));
}
