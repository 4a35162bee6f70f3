// An implementation of dynamic agents, which is also built with only its first ENTRY_POINTS entry points.

#include "agentbus/dynamic_agent.h"
#include "plugins/journal.h"

using tq::test::Note;

bool InitDynamicAgent(TQDynamicAgentRegistration&, uint16_t index) { return Note("load " + std::to_string(index)); }

#if ENTRY_POINTS >= 2
namespace {

TQSuccess Process(TQBusMessage& message, TQDynamicAgentRegistration& agent) {
  const auto command = static_cast<uint32_t>(message.GetCommand());
  return TQSuccess::If(Note(std::to_string(agent.GetIndex()) + " gets " + std::to_string(command)));
}

}  // namespace

TQProcessFunction* GetDynamicProcessMessage(uint16_t index) {
  return Note("bind " + std::to_string(index)) ? Process : nullptr;
}
#endif

#if ENTRY_POINTS >= 3
bool ReleaseDynamicAgent(TQDynamicAgentRegistration&, uint16_t index) {
  return Note("unload " + std::to_string(index));
}
#endif
