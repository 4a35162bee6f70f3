#include "agentbus/bus.h"

#include <memory>
#include <vector>

#include "bus_settings.h"
#include "bus_trace.h"
#include "corekit/process_slot.h"

using namespace tq::bus;

namespace {

TQProcessSlot<TQBus> process_bus;
TQProcessSlot<TQListTQString> agent_lines;
// Those that a further start has replaced, oldest first. What their agents handed out may still be in use.
constinit std::vector<TQBus*> earlier_buses;

TQSuccess RegisterLines(TQBus& bus, const TQListTQString& lines) {
  if (kTrace.IsOn()) TQGetTraceManager()->TraceBegin(kTrace.module, kTrace.type, kTrace.level);
  for (const TQString& line : lines) {
    const bool registered = bus.RegisterLine(line).IsSuccess();
    if (kTrace.IsOn()) {
      const TQString outcome = registered ? "From Bus Registered Agent: " : "ERROR From Bus Cannot register Agent: ";
      TQGetTraceManager()->TraceLine(kTrace.module, kTrace.type, kTrace.level, outcome + ">>" + line + "<<");
    }
    if (!registered) return TQSuccess::Failure();
  }
  return TQSuccess::Ok();
}

// Visits the agents in order, until the visitor returns false. An agent may add, move or remove others meanwhile, so
// this walks a copy and passes over those that have gone.
template <class Visitor>
bool VisitAgents(const TQAgentRegistry& registry, Visitor visit) {
  std::vector<TQRegisteredAgent*> entries;
  for (TQPosition position = registry.GetHeadPosition(); position;) entries.push_back(registry.GetNextAgent(position));
  for (TQRegisteredAgent* entry : entries) {
    if (registry.Contains(entry) && !visit(*entry)) return false;
  }
  return true;
}

// It stays the process's bus to the last, so that its agents can reach each other while they go.
void DeleteProcessBus() {
  if (TQBus* bus = process_bus.Get()) {
    bus->ReleaseEachAgent();
    delete bus;
    process_bus.Set(nullptr);
  }
}

}  // namespace

TQSuccess TQBus::RegisterAgents() {
  const TQListTQString* lines = agent_lines.Get();
  if (!lines || lines->IsEmpty()) return TraceFailure("Bus RegisterAgents: Nothing to register!");
  if (!RegisterLines(*this, *lines)) return TQSuccess::Failure();
  if (!InitEachAgent()) return TraceFailure("Bus RegisterAgents: Initialization Phase Failure...");
  if (!ManageConflicts()) return TraceFailure("Bus RegisterAgents: Conflict Management Phase Failure...");
  return TQSuccess::Ok();
}

TQSuccess TQBus::InitEachAgent() {
  return TQSuccess::If(VisitAgents(registry_, [](TQRegisteredAgent& entry) {
    if (entry.Init().IsSuccess()) return true;
    kTrace.Trace("TQBus InitEachAgent: Init Failure for :" + entry.GetLine());
    return false;
  }));
}

TQSuccess TQBus::ReleaseEachAgent() {
  VisitAgents(registry_, [](TQRegisteredAgent& entry) {
    if (!entry.Release()) kTrace.Trace("TQBus ReleaseEachAgent: Release Failure for :" + entry.GetLine());
    return true;
  });
  return TQSuccess::Ok();
}

TQSuccess TQBus::Dispatch(TQBusMessage& message) {
  TQRegisteredAgent* entry = registry_.FindAgent(message.GetAgentNumber());
  switch (message.GetCommand()) {
    case BusCommand::ReleaseAgent:
      return entry ? ReleaseOrTrace(*entry) : TQSuccess::Ok();
    case BusCommand::QueryAgent:
      return TQSuccess::If(!entry || entry->IsLoaded());
    default:
      if (!entry) entry = registry_.Reregister(message.GetAgentNumber());
      return entry ? entry->ProcessMessage(message) : TQSuccess::Failure(kTQNoSuchAgent);
  }
}

TQSuccess TQBus_Start() {
  if (process_bus.Get()) earlier_buses.push_back(process_bus.Get());
  process_bus.Set(new TQBus);
  agent_lines.Reset(std::make_unique<TQListTQString>());
  if (!TQBus_LoadAgentIds()) return TQSuccess::Failure();
  // Without the list there is nothing to register, which fails in its turn.
  GetBusSection().GetListStringValue("AgentDll List", *agent_lines.Get());
  return process_bus.Get()->RegisterAgents();
}

TQSuccess TQBus_Stop() {
  DeleteProcessBus();
  for (; !earlier_buses.empty(); earlier_buses.pop_back()) {
    process_bus.Set(earlier_buses.back());
    DeleteProcessBus();
  }
  agent_lines.Reset();
  return TQBus_ReleaseAgentIds();
}

TQSuccess TQBus_SendMessage(TQBusMessage& message) {
  TQBus* bus = process_bus.Get();
  return bus ? bus->Dispatch(message) : TQSuccess::Failure(kTQNoSuchAgent);
}

void TQBus_FindAgentsByModule(const TQString& prefix, TQListLPTQFirst& entries) {
  if (TQBus* bus = process_bus.Get()) bus->GetRegistry().FindAgentsByModule(prefix, entries);
}

TQBus* TQBus_GetBus() { return process_bus.Get(); }

void TQBus_SetBus(TQBus* bus) { process_bus.Set(bus); }

TQListTQString* TQBus_GetAgentLines() { return agent_lines.Get(); }

void TQBus_SetAgentLines(TQListTQString* lines) { agent_lines.Set(lines); }
