#pragma once

#include <gmock/gmock.h>

#include <initializer_list>
#include <optional>
#include <set>
#include <string>

#include "agentbus/bus.h"
#include "support/recorded_boxes.h"
#include "support/recorded_trace.h"

namespace tq::test {

// An application that knows the identifiers A, B and C, and has no bus until it is started.
class BusFixture : public testing::Test {
 protected:
  BusFixture();
  ~BusFixture() override;

  // Stops the bus that is running, and starts one from a configuration with these lines.
  TQSuccess Start(std::initializer_list<const char*> lines);

  static TQSuccess Send(const char* identifier, BusCommand command = BusCommand::Create);
  static bool IsLoaded(const char* identifier) { return Send(identifier, BusCommand::QueryAgent).IsSuccess(); }
  static TQAgentRegistry& Registry() { return TQBus_GetBus()->GetRegistry(); }
  // The identifiers in the registry's order, as in "BCA".
  static std::string ListAgents();
  static bool IsAnyLibraryLoaded();

  // What the plug-ins have noted since the last call, joined by commas.
  static std::string TakeEvents();
  // Makes these events fail, and all others succeed.
  static void Refuse(std::set<std::string> events);

  bool HasTraced(const std::string& text) const { return trace_->Text().find(text) != std::string::npos; }

  TQBusClient* client_;
  RecordedBoxes boxes_;
  std::optional<RecordedTrace> trace_;
};

}  // namespace tq::test
