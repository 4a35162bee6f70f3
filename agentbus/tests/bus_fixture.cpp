/*
 * Runs an application whose bus the tests start with lines of their choice. Plug-ins report
 * through Note, which appends to one journal and answers from one set of refused events, so a test
 * can both read what happened and make a step fail. Both are globals and have to be cleared
 * between tests.
 */
#include "bus_fixture.h"

#include <utility>

#include "agentbus/application.h"
#include "corekit/dynamic_library.h"
#include "plugins/journal.h"
#include "support/settings.h"

namespace tq::test {
namespace {

std::string journal;
std::set<std::string> refused;

void Configure(std::initializer_list<const char*> lines) {
  std::string list;
  for (const char* line : lines) list += "'" + std::string(line) + "',";
  // WORDY has a word for its number, to test that such an entry reads as unknown. The comma after
  // the last line is valid in a TOML array.
  WriteUserSettings("[Applications.1.'Bus Initialization']\n'AgentDll List' = [" + list + "]\n" +
                    "'Agent ID' = { A = 101, B = 102, C = 103, COUNTER = 104, WORDY = 'five' }\n");
}

}  // namespace

bool Note(const std::string& event) {
  journal += (journal.empty() ? "" : ", ") + event;
  // A refused event is in the journal all the same.
  return !refused.contains(event);
}

BusFixture::BusFixture() {
  Configure({});
  client_ = TQBus_StartApplication(1, false);
  trace_.emplace();
  TakeEvents();
}

BusFixture::~BusFixture() {
  // Refusals go first, so that the plug-ins can be released normally when the application stops.
  Refuse({});
  trace_.reset();
  TQBus_StopApplication(client_);
}

TQSuccess BusFixture::Start(std::initializer_list<const char*> lines) {
  TQBus_Stop();
  // Drops what the old bus noted as it stopped, so the journal begins with the new start.
  TakeEvents();
  Configure(lines);
  return TQBus_Start();
}

TQSuccess BusFixture::Send(const char* identifier, BusCommand command) {
  TQBusMessage message(0, identifier);
  return TQBus_SendMessage(message.SetCommand(command));
}

std::string BusFixture::ListAgents() {
  std::string names;
  TQPosition position = nullptr;
  for (auto* entry = Registry().GetFirstAgent(position); entry; entry = Registry().GetNextAgent(position)) {
    names += TQBus_GetAgentName(entry->GetAgentNumber());
  }
  return names;
}

bool BusFixture::IsAnyLibraryLoaded() { return TQGetDynamicLibraryList()->GetHead() != nullptr; }

std::string BusFixture::TakeEvents() { return std::exchange(journal, {}); }

void BusFixture::Refuse(std::set<std::string> events) { refused = std::move(events); }

}  // namespace tq::test
