#pragma once

#include <cstdint>

#include "agentbus/agent_context.h"

class TQResource;

// What the senders of resource requests can know of the agent that serves them.

inline constexpr const char* kTQResourceManagerAgent = "RESMGR";

// The codes of the TQBusError that a failed request may carry.
enum class ResourceError : int32_t {
  BadHeader = 1,
  NotOpen = 2,
  NotLockHolder = 3,
  NotUser = 5,
  Locked = 7,
  StillLocked = 10,
  InUse = 11,
  NoResource = 21,
  NoRequester = 22,
  UnknownCommand = 23,
  NoNode = 24,
  NoHeaderStream = 25,
  NotProduced = 100,
};

// The manager's reply to BusCommand::GetContext. It lives as long as the agent.
class TQ_EXPORT TQResourceManagerContext : public TQAgentContext {
 public:
  using TQAgentContext::TQAgentContext;
  ~TQResourceManagerContext() override;

  // Whether this is the very object that the client was handed with the lock.
  virtual bool IsLockedBy(const TQBusClient* client, const TQResource* resource) const = 0;
  // Null when the document is not locked, or not open.
  virtual TQBusClient* GetLockHolder(const TQResource* resource) const = 0;
};
