#pragma once

#include <cstdint>

#include "corekit/success.h"
#include "os/export.h"

class TQAgentRegistration;
class TQBusMessage;
class TQDynamicAgentRegistration;
class TQListLPTQFirst;
class TQString;

// Serves the messages of a dynamic agent, as its ProcessMessage would.
using TQProcessFunction = TQSuccess(TQBusMessage& message, TQDynamicAgentRegistration& agent);

// What the bus looks up in the libraries that it loads. A library includes this header and defines those that its
// registration line calls for.
extern "C" {

// The factories. The bus owns the agents that they make. Its own library has both, for making a TQGenericDynamicAgent
// from a "#" or "$" line, and a TQGenericMultipleDynamicAgent from each pair of a "*" or "!" line.

// Null to refuse.
TQ_EXPORT TQAgentRegistration* CreateAgentRegistration(const TQString& line);
// Appends the agents to the list.
TQ_EXPORT void CreateAgentRegistrations(const TQString& line, TQListLPTQFirst& agents);

// The implementation of dynamic agents. The index is 0 for a single agent, and tells several apart.

// False to refuse. Called again after every release, while the library's static objects are constructed only once.
TQ_EXPORT bool InitDynamicAgent(TQDynamicAgentRegistration& agent, uint16_t index);
// Null to refuse.
TQ_EXPORT TQProcessFunction* GetDynamicProcessMessage(uint16_t index);
// False to stay loaded. A library that lacks this one is never unloaded.
TQ_EXPORT bool ReleaseDynamicAgent(TQDynamicAgentRegistration& agent, uint16_t index);
}
