#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "agentbus/agent_ids.h"
#include "agentbus/agent_registry.h"
#include "agentbus/message.h"

// The error code of a message that no agent was there to receive.
inline constexpr uint16_t kTQNoSuchAgent = 1;

// Routes every message to the agent that has its number. It takes no locks: senders on several threads are not kept
// apart.
class TQ_EXPORT TQBus : public TQFirst {
 public:
  // Registers the process's agent lines and initialises every agent. It stops at the first failure, and what was
  // registered by then stays. Having no lines is a failure. A plug-in's line, or its agent, that fails is left out
  // instead, with a line on stderr, and the start goes on.
  TQSuccess RegisterAgents();
  TQSuccess RegisterLine(const TQString& line) { return registry_.Register(line); }
  // Stops at the first failure, but for a plug-in's agent.
  TQSuccess InitEachAgent();
  // Goes on past failures, and succeeds. The agents stay registered.
  TQSuccess ReleaseEachAgent();
  // Agents may share a number: the first in the registry gets the messages.
  TQSuccess ManageConflicts() { return TQSuccess::Ok(); }

  // ReleaseAgent and QueryAgent succeed for an agent that is not there. Any other command brings back an agent that was
  // unregistered, or else fails with kTQNoSuchAgent.
  TQSuccess Dispatch(TQBusMessage& message);

  TQSuccess Unregister(const TQString& agent_identifier) { return registry_.Unregister(agent_identifier); }
  bool IsRegistered(uint32_t agent_number) const { return registry_.FindAgent(agent_number) != nullptr; }

  TQAgentRegistry& GetRegistry() { return registry_; }

  // Makes the line a plug-in's, which the drop-in gave.
  void AddPluginLine(const TQString& line, const std::string& drop_in) { plugin_lines_[line] = drop_in; }

 private:
  // Of a plug-in's line, the drop-in; null for any other.
  const std::string* FindDropIn(const TQString& line) const;

  TQAgentRegistry registry_;
  std::map<TQString, std::string> plugin_lines_;
};

// Makes the process's bus from "Bus Initialization" in the application's configuration. Success or not, the caller owes
// a stop. A bus that was running is set aside until then.
TQ_EXPORT TQSuccess TQBus_Start();
// Releases and deletes every agent. Always succeeds.
TQ_EXPORT TQSuccess TQBus_Stop();

// Returns when the agent has answered, with the agent's own result. Without a bus it fails with kTQNoSuchAgent.
TQ_EXPORT TQSuccess TQBus_SendMessage(TQBusMessage& message);

// Appends each TQRegisteredAgent whose module name begins with the prefix.
TQ_EXPORT void TQBus_FindAgentsByModule(const TQString& prefix, TQListLPTQFirst& entries);

// Null unless the bus is started. The stop deletes what these hold; the setters leave what they replace to the caller.
TQ_EXPORT TQBus* TQBus_GetBus();
TQ_EXPORT void TQBus_SetBus(TQBus* bus);
TQ_EXPORT TQListTQString* TQBus_GetAgentLines();
TQ_EXPORT void TQBus_SetAgentLines(TQListTQString* lines);
