#pragma once

#include "agentbus/param_message.h"

class TQLovClient;

inline constexpr char kTQLovAgent[] = "LOV";

// A request to the "LOV" agent. Create brings back a new list of values that works for the message's client, and
// Release deletes it. The message never owns the list. It is all inline, since the agent does not link this library.
class TQ_EXPORT TQLovMessage : public TQBusNamedParamMessage {
 public:
  explicit TQLovMessage(TQBusData data) : TQBusNamedParamMessage(data, kTQLovAgent) {}

  TQLovMessage& SetRelease(TQLovClient* lov) {
    SetCommand(BusCommand::Release);
    lov_ = lov;
    return *this;
  }

  TQLovClient* GetLov() const { return lov_; }
  void SetLov(TQLovClient* lov) { lov_ = lov; }

 private:
  TQLovClient* lov_ = nullptr;
};
