/*
 * Holds the message classes' destructors, the lookup of an agent's number by identifier, and the
 * parameter setter.
 */
#include "agentbus/message.h"

#include "agentbus/agent_ids.h"
#include "agentbus/param_message.h"

TQBusMessage::TQBusMessage(TQBusData data, const TQString& agent_identifier)
    : TQBusMessage(data, TQBus_GetAgentId(agent_identifier)) {}

TQBusMessage::~TQBusMessage() = default;

TQBusObjectMessage::~TQBusObjectMessage() = default;

TQBusParamMessage::~TQBusParamMessage() = default;

uint32_t TQBusParamMessage::SetParameter(uint16_t index, uint32_t value) {
  // Setting index 4 when there are two parameters grows them to five, with default values at 2 and
  // 3.
  if (index >= parameters_.size()) parameters_.resize(size_t{index} + 1);
  return parameters_[index] = value;
}

TQBusNamedParamMessage::~TQBusNamedParamMessage() = default;
