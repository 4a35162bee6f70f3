#pragma once

#include <cstdint>
#include <vector>

#include "agentbus/message.h"

// A request with numbered parameters.
class TQ_EXPORT TQBusParamMessage : public TQBusMessage {
 public:
  TQBusParamMessage() : TQBusMessage(0, 0) {}
  using TQBusMessage::TQBusMessage;
  ~TQBusParamMessage() override;

  // Adds parameters of 0 up to the index, if need be. Returns the value.
  uint32_t SetParameter(uint16_t index, uint32_t value);
  // 0 at and beyond the count.
  uint32_t GetParameter(uint16_t index) const { return index < parameters_.size() ? parameters_[index] : 0; }
  uint32_t GetParameterCount() const { return static_cast<uint32_t>(parameters_.size()); }

 private:
  std::vector<uint32_t> parameters_;
};

// The base of the messages that are always addressed by identifier.
class TQ_EXPORT TQBusNamedParamMessage : public TQBusParamMessage {
 public:
  TQBusNamedParamMessage(TQBusData data, const TQString& agent_identifier)
      : TQBusParamMessage(data, agent_identifier) {}
  ~TQBusNamedParamMessage() override;
};
