// As a standard line it makes the agent A, and as an "@" line B and C.

#include "agentbus/agent_ids.h"
#include "agentbus/agent_registration.h"
#include "agentbus/entry_points.h"
#include "corekit/list.h"
#include "plugins/journal.h"

using tq::test::Note;

namespace {

// Notes each step of its life under its own name, as in "A init", and lets the journal's answer
// decide whether the step succeeds.
class PlainAgent : public TQAgentRegistration {
 public:
  PlainAgent(const TQString& line, const char* name) : TQAgentRegistration(line), name_(name) {
    SetAgentNumber(TQBus_GetAgentId(name));
    // Gives "plainA", for example, which searches by the start of a module name can find.
    SetModule("plain" + TQString(name));
  }
  ~PlainAgent() override { Note(name_ + " deleted"); }

  TQSuccess ProcessMessage(TQBusMessage& message) override {
    // The reply is an agent where a sender may expect a context, a case that the tests of error
    // texts use.
    message.SetReply(this);
    return Try("gets " + std::to_string(static_cast<uint32_t>(message.GetCommand())));
  }
  TQSuccess Init() override { return Try("init"); }
  TQSuccess Release() override { return Try("release"); }

 private:
  // Tests compare this code to see that a refusal reaches the sender unchanged.
  static constexpr uint16_t kRefusal = 77;

  TQSuccess Try(const std::string& event) const {
    return Note(name_ + " " + event) ? TQSuccess::Ok() : TQSuccess::Failure(kRefusal);
  }

  std::string name_;
};

}  // namespace

TQAgentRegistration* CreateAgentRegistration(const TQString& line) {
  // A refused event yields null, so the line makes no agent.
  return Note("make one") ? new PlainAgent(line, "A") : nullptr;
}

void CreateAgentRegistrations(const TQString& line, TQListLPTQFirst& agents) {
  if (!Note("make several")) return;
  agents.AddTail(new PlainAgent(line, "B"));
  // A null between two agents: whoever reads the list must pass over it and still register C.
  agents.AddTail(nullptr);
  agents.AddTail(new PlainAgent(line, "C"));
}
