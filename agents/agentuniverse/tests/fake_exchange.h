/*
 * Stands in for the agent that copies universes from the repository. A request over the bus is
 * given this very object, and Import notes what it was asked before it passes the universes to a
 * callback.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "agentbus/universe_exchange.h"
#include "repodefs/universe_descriptor.h"
#include "support/fake_agent.h"

namespace tq::test {

// Serves "UX" while it lives.
class FakeExchange : public TQUniverseExchange {
 public:
  TQSuccess Import(const TQUniverseList& universes, UniverseImportMode mode) override {
    std::string& line = imports.emplace_back(mode == UniverseImportMode::Add ? "add" : "replace");
    for (const TQUniverseDescriptor* universe : universes) {
      line += " " + std::string(universe->GetName().View());
      // Without a callback the import still reports success but brings no file, a case the import
      // tests use.
      if (result.IsSuccess() && copy) copy(*universe);
    }
    return result;
  }

  std::function<void(const TQUniverseDescriptor&)> copy;  // writes the file
  TQSuccess result = TQSuccess::Ok();
  std::vector<std::string> imports;  // such as "replace Sales Stock"
  int lent = 0;

 private:
  // Declared last, so the agent goes first on destruction, while the members its handler uses
  // still exist.
  FakeAgent agent_{kTQUniverseExchangeAgent, [this](TQBusMessage& message) {
                     // Create adds one and any other command takes one away, so balanced use ends
                     // at 0.
                     lent += message.GetCommand() == BusCommand::Create ? 1 : -1;
                     dynamic_cast<TQUniverseExchangeRequest&>(message).SetObject(this);
                     return TQSuccess::Ok();
                   }};
};

}  // namespace tq::test
