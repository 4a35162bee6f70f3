/*
 * Starts an application for a test and stops it again. With lines from the test, the application
 * starts without a bus, and the constructor then sets up a bus and a list of lines before it
 * registers the agents.
 */
#include "support/started_application.h"

#include <gtest/gtest.h>

#include "agentbus/application.h"
#include "agentbus/bus.h"
#include "cfgregistry/configuration.h"
#include "utilkit/dictionary.h"

namespace tq::test {
namespace {

TQBusClient* Start(uint16_t application_number, bool start_bus) {
  TQBusClient* client = TQBus_StartApplication(application_number, start_bus);
  // An ASSERT would need a void function, so a failed start is reported and null is still
  // returned.
  EXPECT_NE(client, nullptr) << "The application did not start. " << ConfigurationLastError();
  return client;
}

}  // namespace

StartedApplication::StartedApplication(std::initializer_list<const char*> lines, uint16_t application_number)
    : client_(Start(application_number, false)) {
  TQBus_SetBus(new TQBus);
  TQBus_SetAgentLines(new TQListTQString);
  for (const char* line : lines) TQBus_GetAgentLines()->AddTail(line);
  EXPECT_TRUE(std::empty(lines) || TQBus_GetBus()->RegisterAgents().IsSuccess()) << "The agents did not start.";
}

StartedApplication::StartedApplication(ConfiguredAgents, uint16_t application_number)
    : client_(Start(application_number, true)) {}

StartedApplication::~StartedApplication() { TQBus_StopApplication(client_); }

uint32_t ProvideAgentId(const TQString& identifier) {
  constexpr uint32_t kFirstSpareNumber = 1000;
  if (const uint32_t number = TQBus_GetAgentId(identifier)) return number;
  TQDictionaryULong& table = *TQBus_GetAgentIdTable();
  // With 12 names in the table the next gets 1012, and as SetAt adds an entry, the one after gets
  // 1013.
  const uint32_t number = kFirstSpareNumber + static_cast<uint32_t>(table.GetCount());
  table.SetAt(identifier, number);
  return number;
}

}  // namespace tq::test
