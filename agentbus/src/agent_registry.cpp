#include "agentbus/agent_registry.h"

#include <algorithm>
#include <utility>

#include "agentbus/bus.h"
#include "bus_trace.h"
#include "line_loader.h"

using namespace tq::bus;

namespace {

// Nothing that happens here fails the registration.
void LoadAtOnce(TQRegisteredAgent& entry, const LineKind& kind) {
  if (!kind.is_multiple) entry.Init();
  TQBusMessage message(0, entry.GetAgentNumber());
  TQBus_SendMessage(message);
}

}  // namespace

// A dying agent may still send messages, which must reach neither the dead nor any that they would bring back.
TQAgentRegistry::~TQAgentRegistry() {
  released_.clear();
  while (!agents_.IsEmpty()) delete agents_.RemoveHead();
}

TQSuccess TQAgentRegistry::Register(const TQString& line) {
  return FindByLine(line) ? TQSuccess::Ok() : RegisterByKind(line);
}

TQSuccess TQAgentRegistry::RegisterByKind(const TQString& line) { return RegisterAs(GetLineKind(line), line); }

TQSuccess TQAgentRegistry::RegistredStandardAgentRegistration(const TQString& line) {
  return RegisterAs(kStandardLine, line);
}

TQSuccess TQAgentRegistry::RegistredMultipleAgentRegistration(const TQString& line) {
  return RegisterAs(kMultipleLine, line);
}

TQSuccess TQAgentRegistry::RegistredSingleDynamicAgentRegistration(const TQString& line) {
  return RegisterAs(kSingleDynamicLine, line);
}

TQSuccess TQAgentRegistry::RegistredMultipleDynamicAgentRegistration(const TQString& line) {
  return RegisterAs(kMultipleDynamicLine, line);
}

TQSuccess TQAgentRegistry::RegisterAs(const LineKind& kind, const TQString& line, std::optional<uint32_t> only_number) {
  LineLoader loader(kind, line);
  auto entries = loader.Load(*this);
  if (!entries) return TQSuccess::Failure();

  for (auto& entry : *entries) {
    if (entry && only_number && entry->GetAgentNumber() != *only_number) entry.reset();
  }
  TQRegisteredAgent* first = entries->empty() ? nullptr : entries->front().get();
  for (auto& entry : *entries) {
    if (entry) Add(std::move(entry));
  }
  if (first && kind.is_dynamic && LoadsAtOnce(line)) LoadAtOnce(*first, kind);

  // A line that gives no agent is tolerated, so long as the bus has some other.
  if (agents_.IsEmpty()) loader.ShowMissingComponent();
  return TQSuccess::If(!agents_.IsEmpty());
}

TQRegisteredAgent* TQAgentRegistry::Add(std::unique_ptr<TQRegisteredAgent> entry) {
  return agents_.GetAt(agents_.AddTail(entry.release()));
}

void TQAgentRegistry::Remove(TQRegisteredAgent* entry) {
  const TQPosition position = agents_.Find(entry);
  if (!position) return;
  agents_.RemoveAt(position);
  delete entry;
}

TQSuccess TQAgentRegistry::Unregister(const TQString& agent_identifier) {
  TQRegisteredAgent* entry = FindAgent(TQBus_GetAgentId(agent_identifier));
  if (!entry) return TQSuccess::Failure();

  const ReleasedAgent released{entry->GetAgentNumber(), entry->GetConfiguredLine()};
  if (!released.line.IsEmpty() && std::ranges::find(released_, released) == released_.end()) {
    released_.push_back(released);
  }
  const TQSuccess result = ReleaseOrTrace(*entry);
  Remove(entry);
  return result;
}

TQRegisteredAgent* TQAgentRegistry::Reregister(uint32_t agent_number) {
  // A copy, since an agent that comes back may unregister another.
  std::vector<ReleasedAgent> wanted = released_;
  std::erase_if(wanted, [&](const ReleasedAgent& released) { return released.number != agent_number; });
  for (const ReleasedAgent& released : wanted) {
    if (!BringBack(released)) return nullptr;
  }
  return wanted.empty() ? nullptr : FindAgent(agent_number);
}

// The line may make other agents too, which are either still there or wait for a message of their own.
TQSuccess TQAgentRegistry::BringBack(const ReleasedAgent& released) {
  if (FindSuccessor(released)) return TQSuccess::Ok();
  if (!RegisterAs(GetLineKind(released.line), released.line, released.number)) return TQSuccess::Failure();

  TQRegisteredAgent* entry = FindSuccessor(released);
  if (!entry || entry->Init().IsSuccess()) return TQSuccess::Ok();
  // The next message must not find an agent that is not initialised.
  entry->Release();
  Remove(entry);
  return TQSuccess::Failure();
}

TQRegisteredAgent* TQAgentRegistry::FindSuccessor(const ReleasedAgent& released) const {
  for (TQRegisteredAgent* entry : agents_) {
    if (entry->GetAgentNumber() == released.number && entry->GetConfiguredLine() == released.line) return entry;
  }
  return nullptr;
}

TQRegisteredAgent* TQAgentRegistry::FindByLine(const TQString& line) const {
  const auto found = std::ranges::find(agents_, line, &TQRegisteredAgent::GetLine);
  return found == agents_.end() ? nullptr : *found;
}

TQRegisteredAgent* TQAgentRegistry::FindAgent(uint32_t agent_number) const {
  TQPosition position = GetHeadPosition();
  return FindAgentFrom(agent_number, position);
}

TQRegisteredAgent* TQAgentRegistry::FindAgentFrom(uint32_t agent_number, TQPosition& position) const {
  if (agent_number == 0) {
    kTrace.Trace("FindAgent: Send a Msg To an Uninitialized Agent!");
    return nullptr;
  }
  TQRegisteredAgent* entry = GetNextAgent(position);
  while (entry && entry->GetAgentNumber() != agent_number) entry = GetNextAgent(position);
  return entry;
}

void TQAgentRegistry::FindAgentsByModule(const TQString& prefix, TQListLPTQFirst& entries) const {
  for (TQRegisteredAgent* entry : agents_) {
    if (entry->GetModule().View().starts_with(prefix.View())) entries.AddTail(entry);
  }
}

TQRegisteredAgent* TQAgentRegistry::GetFirstAgent(TQPosition& position) const {
  position = GetHeadPosition();
  return GetNextAgent(position);
}

TQRegisteredAgent* TQAgentRegistry::GetNextAgent(TQPosition& position) const {
  return position ? agents_.GetNext(position) : nullptr;
}

TQPosition TQAgentRegistry::MoveToFront(TQRegisteredAgent* entry) {
  const TQPosition position = agents_.Find(entry);
  if (!position) return nullptr;
  agents_.RemoveAt(position);
  return agents_.AddHead(entry);
}
