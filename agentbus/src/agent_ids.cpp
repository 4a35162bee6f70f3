#include "agentbus/agent_ids.h"

#include <memory>

#include "bus_settings.h"
#include "corekit/list.h"
#include "corekit/process_slot.h"
#include "utilkit/dictionary.h"

namespace {

TQProcessSlot<TQDictionaryULong> agent_ids;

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
  for (const TQString& identifier : identifiers) {
    if (uint32_t number = 0; section.GetLongValue(identifier, number).IsSuccess()) table.SetAt(identifier, number);
  }
  return TQSuccess::Ok();
}

TQSuccess TQBus_ReleaseAgentIds() {
  agent_ids.Reset();
  return TQSuccess::Ok();
}

TQDictionaryULong* TQBus_GetAgentIdTable() { return agent_ids.Get(); }

void TQBus_SetAgentIdTable(TQDictionaryULong* table) { agent_ids.Set(table); }
