#pragma once

#include <cstdint>
#include <initializer_list>

#include "corekit/bus_client.h"
#include "corekit/string.h"

namespace tq::test {

struct ConfiguredAgents {};

// Runs an application and its bus while it lives. As a fixture's first member it outlives the others. Name the plug-ins
// that it loads under LOADS.
//
//   StartedApplication application_{"agentresource", "#agentcube#cubestore#"};
class StartedApplication {
 public:
  static constexpr uint16_t kApplication = 1;

  // With a bus that has no agents yet.
  StartedApplication() : StartedApplication(std::initializer_list<const char*>()) {}
  // With the agents of these registration lines, in place of the configured ones.
  explicit StartedApplication(std::initializer_list<const char*> lines, uint16_t application_number = kApplication);
  // As a host starts.
  explicit StartedApplication(ConfiguredAgents, uint16_t application_number = kApplication);
  StartedApplication(const StartedApplication&) = delete;
  StartedApplication& operator=(const StartedApplication&) = delete;
  ~StartedApplication();

  TQBusClient* GetClient() const { return client_; }

 private:
  TQBusClient* client_;
};

// The identifier's number. One that is not configured gets a number of its own until the bus stops.
uint32_t ProvideAgentId(const TQString& identifier);

}  // namespace tq::test
