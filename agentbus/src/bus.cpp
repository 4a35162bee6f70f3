/*
 * Runs the process's message bus: it reads the configured agent lines, turns them into registered
 * agents, starts those and routes messages to them by agent number. The bus and its lines sit in
 * process-wide slots that the free functions share. Lines that come from plug-ins are remembered
 * with their file, because their failures are reported and passed over, while a failure of any
 * other line ends the start.
 */
#include "agentbus/bus.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "agentbus/agent_context.h"
#include "bus_settings.h"
#include "bus_trace.h"
#include "corekit/error.h"
#include "corekit/process_slot.h"
#include "os/debugging.h"
#include "quiet_start.h"

using namespace tq::bus;

namespace {

TQProcessSlot<TQBus> process_bus;
TQProcessSlot<TQListTQString> agent_lines;
// Those that a further start has replaced, oldest first. What their agents handed out may still be in use.
constinit std::vector<TQBus*> earlier_buses;

// One line on stderr, for the people who installed the plug-in.
void RefusePlugin(const std::string& drop_in, const TQString& what) {
  tq::os::WriteDebugText(drop_in + ": " + std::string(what.View()) + '\n');
}

// Gives an empty text when the owner has no error recorded.
TQString GetNewestError(const TQFirst& owner) {
  const TQError* error = owner.GetErrorObject();
  return error ? error->GetText(0) : TQString();
}

// Why an agent failed to start, as far as its context says.
TQString DescribeStartFailure(const TQRegisteredAgent& entry) {
  const TQAgentContext* context = entry.GetAgent()->GetContext();
  const TQString reason = context ? GetNewestError(*context) : TQString();
  return "the agent of the line \"" + entry.GetLine() + "\" failed to start" + (reason.IsEmpty() ? "" : ": " + reason);
}

// The line of a plug-in that fails is left out, so that the kernel's agents still start; any other stops the start.
TQSuccess RegisterLines(TQBus& bus, const TQListTQString& lines, const auto& find_drop_in) {
  if (kTrace.IsOn()) TQGetTraceManager()->TraceBegin(kTrace.module, kTrace.type, kTrace.level);
  for (const TQString& line : lines) {
    const std::string* drop_in = find_drop_in(line);
    std::optional<QuietStart> quiet;
    // Lives for one turn of the loop, so a later line that is no plug-in's can show its box again.
    if (drop_in) quiet.emplace();
    const bool registered = bus.RegisterLine(line).IsSuccess();
    if (kTrace.IsOn()) {
      const TQString outcome = registered ? "From Bus Registered Agent: " : "ERROR From Bus Cannot register Agent: ";
      TQGetTraceManager()->TraceLine(kTrace.module, kTrace.type, kTrace.level, outcome + ">>" + line + "<<");
    }
    if (registered) continue;
    if (!drop_in) return TQSuccess::Failure();
    RefusePlugin(*drop_in, "the agent line \"" + line + "\" is left out: " + GetNewestError(bus.GetRegistry()));
  }
  return TQSuccess::Ok();
}

// The code kTQNoSuchAgent sets this failure apart from the plain one that Dispatch returns for an
// agent that failed to start.
TQSuccess FailForNoAgent(TQBusMessage& message) {
  const uint32_t number = message.GetAgentNumber();
  TQRecordError<TQErrorText>(&message, number == 0 ? TQString("The message names no agent that \"Agent ID\" lists")
                                                   : TQString("No agent has the number " + std::to_string(number)));
  return TQSuccess::Failure(kTQNoSuchAgent);
}

// Visits the agents in order, until the visitor returns false. An agent may add, move or remove others meanwhile, so
// this walks a copy and passes over those that have gone.
template <class Visitor>
bool VisitAgents(const TQAgentRegistry& registry, Visitor visit) {
  std::vector<TQRegisteredAgent*> entries;
  for (TQPosition position = registry.GetHeadPosition(); position;) entries.push_back(registry.GetNextAgent(position));
  for (TQRegisteredAgent* entry : entries) {
    // An earlier visit may have deleted the entry, so it is looked up by its address before
    // anything reads it. Agents added during the walk are not in the copy and are not visited.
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

const std::string* TQBus::FindDropIn(const TQString& line) const {
  const auto found = plugin_lines_.find(line);
  return found == plugin_lines_.end() ? nullptr : &found->second;
}

// Registers the lines before it initializes any agent, and settles conflicts last. The first phase
// to fail ends the sequence, and the phases after it do not run.
TQSuccess TQBus::RegisterAgents() {
  const TQListTQString* lines = agent_lines.Get();
  if (!lines || lines->IsEmpty()) return TraceFailure("Bus RegisterAgents: Nothing to register!");
  if (!RegisterLines(*this, *lines, [this](const TQString& line) { return FindDropIn(line); })) {
    return TQSuccess::Failure();
  }
  if (!InitEachAgent()) return TraceFailure("Bus RegisterAgents: Initialization Phase Failure...");
  if (!ManageConflicts()) return TraceFailure("Bus RegisterAgents: Conflict Management Phase Failure...");
  return TQSuccess::Ok();
}

TQSuccess TQBus::InitEachAgent() {
  return TQSuccess::If(VisitAgents(registry_, [this](TQRegisteredAgent& entry) {
    // Plug-in lines are keyed as the configuration lists them, which the agent's own line need not
    // match: for "@name" the factory is given just "name".
    const std::string* drop_in = FindDropIn(entry.GetConfiguredLine());
    std::optional<QuietStart> quiet;
    if (drop_in) quiet.emplace();
    if (entry.Init().IsSuccess()) return true;
    kTrace.Trace("TQBus InitEachAgent: Init Failure for :" + entry.GetLine());
    if (drop_in) RefusePlugin(*drop_in, DescribeStartFailure(entry));
    // True lets the walk go on past a plug-in's failed agent, which stays registered; false ends
    // it for any other agent.
    return drop_in != nullptr;
  }));
}

// A failed release is traced but does not stop the others, and the result is success in either
// case.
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
      // There is nothing to release for an unknown number, so that counts as success. Neither this
      // command nor the query tries to register the agent again.
      return entry ? ReleaseOrTrace(*entry) : TQSuccess::Ok();
    case BusCommand::QueryAgent:
      // Fails only for an agent that is registered but not loaded; an unknown number succeeds.
      return TQSuccess::If(!entry || entry->IsLoaded());
    default:
      if (!entry) entry = registry_.Reregister(message.GetAgentNumber());
      if (!entry) return FailForNoAgent(message);
      // A plug-in's agent whose start failed keeps its entry, so its messages end here with the
      // reason instead of reaching it.
      if (entry->HasFailedToStart()) {
        TQRecordError<TQErrorText>(&message, "No message is served, since " + DescribeStartFailure(*entry));
        return TQSuccess::Failure();
      }
      return entry->ProcessMessage(message);
  }
}

TQSuccess TQBus_Start() {
  if (process_bus.Get()) earlier_buses.push_back(process_bus.Get());
  // The new bus takes the slot before its lines are registered, so agents that send messages while
  // they start reach this one. It stays there when a later step fails, until TQBus_Stop deletes
  // it.
  process_bus.Set(new TQBus);
  agent_lines.Reset(std::make_unique<TQListTQString>());
  if (!TQBus_LoadAgentIds()) return TQSuccess::Failure();
  // Without the list there is nothing to register, which fails in its turn.
  std::vector<TQSettingSource> sources;
  GetBusSection().GetListStringSources("AgentDll List", *agent_lines.Get(), sources);
  // Lines and sources are paired by position. With three lines and two sources, the third line
  // gets no source and is treated as no plug-in's.
  auto source = sources.begin();
  for (const TQString& line : *agent_lines.Get()) {
    if (source != sources.end() && source->is_plugin) process_bus.Get()->AddPluginLine(line, source->file);
    if (source != sources.end()) ++source;
  }
  return process_bus.Get()->RegisterAgents();
}

// Deletes the buses from the newest to the oldest, making each the process's bus while its agents
// go. After three starts, the third bus goes first, then the second, then the first. The lines and
// the agent identifiers follow once no agent is left to use them.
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
  // Without a bus the message fails just as it does for an unknown agent, with the error recorded
  // on it.
  return bus ? bus->Dispatch(message) : FailForNoAgent(message);
}

void TQBus_FindAgentsByModule(const TQString& prefix, TQListLPTQFirst& entries) {
  if (TQBus* bus = process_bus.Get()) bus->GetRegistry().FindAgentsByModule(prefix, entries);
}

TQBus* TQBus_GetBus() { return process_bus.Get(); }

// TQBus_Stop releases and deletes whichever bus is set here, so it must have been made with new.
void TQBus_SetBus(TQBus* bus) { process_bus.Set(bus); }

TQListTQString* TQBus_GetAgentLines() { return agent_lines.Get(); }

void TQBus_SetAgentLines(TQListTQString* lines) { agent_lines.Set(lines); }
