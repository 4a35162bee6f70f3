#pragma once

#include <cstdint>

#include "corekit/error.h"

class TQBusClient;

// An error whose text only the agent that raised it has. Its module is that agent's number.
//
//   TQRecordError<TQBusError>(&message, kNoSuchDocument, GetAgentNumber());
class TQ_EXPORT TQBusError : public TQError {
 public:
  TQBusError(TQFirst* owner, int32_t code, uint32_t agent_number)
      : TQError(owner, code, static_cast<int32_t>(agent_number)) {}

  uint32_t GetAgentNumber() const { return static_cast<uint32_t>(GetModule()); }

  // Asks the agent, and then the catalogue of a module with the agent's number. Empty when neither has the text.
  TQString GetText(int32_t language) const override;
  // Asks the agent for the text in the client's language, or in the current one when there is no client. When the agent
  // has none, the text says so.
  virtual TQString GetMessage(const TQBusClient* client) const;
};
