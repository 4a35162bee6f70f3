#pragma once

#include <functional>
#include <vector>

#include "agentbus/agent_registration.h"

class TQRegisteredAgent;

namespace tq::test {

// Serves an identifier while it lives, ahead of any real agent. The bus must be running, and must outlive it.
//
//   FakeAgent user("USER", [&](TQBusMessage& message) {
//     dynamic_cast<TQBusObjectMessage&>(message).SetObject(&session);
//     return TQSuccess::Ok();
//   });
class FakeAgent : public TQAgentRegistration {
 public:
  using Handler = std::function<TQSuccess(TQBusMessage&)>;

  // Without a handler every message succeeds.
  explicit FakeAgent(const TQString& identifier, Handler answer = nullptr);
  ~FakeAgent() override;

  TQSuccess ProcessMessage(TQBusMessage& message) override;

  Handler handler;
  std::vector<BusCommand> received;

 private:
  TQRegisteredAgent* entry_;
};

}  // namespace tq::test
