#pragma once

#include <functional>
#include <string>
#include <vector>

#include "corekit/file_descriptor.h"
#include "promptvars/script_service.h"
#include "support/fake_agent.h"

namespace tq::test {

// The host's "SCRIPTER" agent and its service, on a bus that is running and outlives it.
class FakeScripter : public TQScriptService {
 public:
  int32_t RunScript(const TQFileDescriptor& file) override {
    paths.emplace_back(file.FullPath().View());
    return script ? script() : kScriptSucceeded;
  }

  // Stands for every script.
  std::function<int32_t()> script;
  // Of the files that were run.
  std::vector<std::string> paths;

  FakeAgent agent{kTQScripterAgent, [this](TQBusMessage& message) {
                    dynamic_cast<TQBusObjectMessage&>(message).SetObject(this);
                    return TQSuccess::If(message.GetCommand() == BusCommand::Open);
                  }};
};

}  // namespace tq::test
