#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "agentbus/registered_agent.h"
#include "corekit/list.h"

namespace tq::bus {
struct LineKind;
}

// The agents of a bus, in the order of their registration. It owns its entries. Whatever looks for one gives the first
// that fits, or null.
class TQ_EXPORT TQAgentRegistry : public TQFirst {
 public:
  TQAgentRegistry() = default;
  TQAgentRegistry(const TQAgentRegistry&) = delete;
  TQAgentRegistry& operator=(const TQAgentRegistry&) = delete;
  ~TQAgentRegistry() override;

  // These make agents from a registration line (see docs/agents.md), and leave their Init to the caller. Any failure
  // but that of an empty line shows a box.

  // Does nothing when an agent with that line is there already.
  TQSuccess Register(const TQString& line);
  // Chooses among the following by the line's first character.
  TQSuccess RegisterByKind(const TQString& line);
  TQSuccess RegistredStandardAgentRegistration(const TQString& line);
  // For "@".
  TQSuccess RegistredMultipleAgentRegistration(const TQString& line);
  // For "#", and for "$", whose agent is initialised and loaded at once.
  TQSuccess RegistredSingleDynamicAgentRegistration(const TQString& line);
  // For "*", and for "!", whose first agent is loaded at once.
  TQSuccess RegistredMultipleDynamicAgentRegistration(const TQString& line);

  // For an agent that comes from no line. Neither calls its Init or Release.
  TQRegisteredAgent* Add(std::unique_ptr<TQRegisteredAgent> entry);
  void Remove(TQRegisteredAgent* entry);

  // Releases the agent and deletes it, even when the release fails, but remembers its line for Reregister.
  TQSuccess Unregister(const TQString& agent_identifier);
  // Makes and initialises the agents of that number that were unregistered. Null on failure.
  TQRegisteredAgent* Reregister(uint32_t agent_number);

  TQRegisteredAgent* FindByLine(const TQString& line) const;
  // Number 0 finds nothing.
  TQRegisteredAgent* FindAgent(uint32_t agent_number) const;
  // Starts at the position, and moves it past what it finds.
  TQRegisteredAgent* FindAgentFrom(uint32_t agent_number, TQPosition& position) const;
  // Appends the entries whose module name begins with the prefix.
  void FindAgentsByModule(const TQString& prefix, TQListLPTQFirst& entries) const;

  // A walk: each gives an entry and the position of the one after it, or null at the end.
  TQRegisteredAgent* GetFirstAgent(TQPosition& position) const;
  TQRegisteredAgent* GetNextAgent(TQPosition& position) const;
  TQPosition GetHeadPosition() const { return agents_.GetHeadPosition(); }

  // Whether the entry is still one of the registry's.
  bool Contains(TQRegisteredAgent* entry) const { return agents_.Find(entry) != nullptr; }

  // Puts the entry ahead of any other with its number. Returns its position, or null when there is no such entry.
  TQPosition MoveToFront(TQRegisteredAgent* entry);
  TQPosition MoveToFront(const TQString& line) { return MoveToFront(FindByLine(line)); }

  // They do nothing.
  TQSuccess Reserved1(uint32_t, uint32_t) { return TQSuccess::Ok(); }
  TQSuccess Reserved2(uint32_t, uint32_t) { return TQSuccess::Ok(); }

 private:
  struct ReleasedAgent {
    bool operator==(const ReleasedAgent&) const = default;

    uint32_t number;
    TQString line;
  };

  TQSuccess RegisterAs(const tq::bus::LineKind& kind, const TQString& line, std::optional<uint32_t> only_number = {});
  TQSuccess BringBack(const ReleasedAgent& released);
  TQRegisteredAgent* FindSuccessor(const ReleasedAgent& released) const;

  TQList<TQRegisteredAgent*> agents_;
  std::vector<ReleasedAgent> released_;
};
