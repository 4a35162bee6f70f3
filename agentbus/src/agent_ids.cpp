#include "agentbus/agent_ids.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bus_settings.h"
#include "corekit/list.h"
#include "corekit/process_slot.h"
#include "os/debugging.h"
#include "utilkit/dictionary.h"

namespace {

TQProcessSlot<TQDictionaryULong> agent_ids;

struct Numbered {
  TQString identifier;
  TQSettingSource source;
};

// A plug-in's drop-in may not give a number that another file gives to another identifier: the plug-in's identifier is
// left without one, so that the kernel's agents keep theirs. Within one file, or among the kernel's and the user's
// files, agents may share a number.
bool IsRefused(const Numbered& candidate, const std::vector<Numbered>& sharers, uint32_t number) {
  if (!candidate.source.is_plugin) return false;
  bool refused = false;
  for (const Numbered& other : sharers) {
    if (other.source.file == candidate.source.file) continue;
    tq::os::WriteDebugText(candidate.source.file + ": the agent number " + std::to_string(number) + " of " +
                           std::string(candidate.identifier.View()) + " is refused, since " + other.source.file +
                           " gives it to " + std::string(other.identifier.View()) + '\n');
    refused = true;
  }
  return refused;
}

const TQDictionaryULong& GetLoadedTable() {
  if (!agent_ids.Get()) TQBus_LoadAgentIds();
  return *agent_ids.Get();
}

}  // namespace

uint32_t TQBus_GetAgentId(const TQString& agent_identifier) {
  const uint32_t* number = GetLoadedTable().Find(agent_identifier);
  return number ? *number : 0;
}

TQString TQBus_GetAgentName(uint32_t agent_number) {
  for (const auto& [identifier, number] : GetLoadedTable()) {
    if (number == agent_number) return identifier;
  }
  return {};
}

TQSuccess TQBus_LoadAgentIds() {
  if (!agent_ids.Get()) agent_ids.Reset(std::make_unique<TQDictionaryULong>());
  TQDictionaryULong& table = *agent_ids.Get();
  table.RemoveAll();

  const TQRegisterySection section = tq::bus::GetBusSection().GetSubSection("Agent ID");
  if (section.IsNull()) return TQSuccess::Failure();
  TQListTQString identifiers;
  section.GetFieldList(identifiers);
  std::vector<std::pair<Numbered, uint32_t>> numbers;
  std::map<uint32_t, std::vector<Numbered>> by_number;
  for (const TQString& identifier : identifiers) {
    uint32_t number = 0;
    TQSettingSource source{};
    if (section.GetLongValue(identifier, number).IsSuccess() &&
        section.GetValueSource(identifier, source).IsSuccess()) {
      numbers.emplace_back(Numbered{identifier, source}, number);
      by_number[number].push_back({identifier, source});
    }
  }
  for (const auto& [numbered, number] : numbers) {
    if (!IsRefused(numbered, by_number[number], number)) table.SetAt(numbered.identifier, number);
  }
  return TQSuccess::Ok();
}

TQSuccess TQBus_ReleaseAgentIds() {
  agent_ids.Reset();
  return TQSuccess::Ok();
}

TQDictionaryULong* TQBus_GetAgentIdTable() { return agent_ids.Get(); }

void TQBus_SetAgentIdTable(TQDictionaryULong* table) { agent_ids.Set(table); }
