#pragma once

#include <cstdint>

#include "corekit/string.h"
#include "corekit/success.h"

class TQDictionaryULong;

// Senders name agents by identifier, and the bus routes by number. The table between the two is "Agent ID" in the
// configuration. It is loaded on first use, so it needs no bus.

// 0 when exactly this identifier is not configured.
TQ_EXPORT uint32_t TQBus_GetAgentId(const TQString& agent_identifier);
// Empty when no identifier has the number.
TQ_EXPORT TQString TQBus_GetAgentName(uint32_t agent_number);

// Reads the table afresh. After a failure it is empty.
TQ_EXPORT TQSuccess TQBus_LoadAgentIds();
TQ_EXPORT TQSuccess TQBus_ReleaseAgentIds();

// Null until it is loaded. The setter leaves the table that it replaces to the caller.
TQ_EXPORT TQDictionaryULong* TQBus_GetAgentIdTable();
TQ_EXPORT void TQBus_SetAgentIdTable(TQDictionaryULong* table);
