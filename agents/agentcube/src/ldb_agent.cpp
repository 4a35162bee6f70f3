#include "agentbus/agent_ids.h"
#include "agentbus/dynamic_agent.h"
#include "cubestore/agent_state.h"

namespace {

// The "LDB" agent. The store library answers its messages. The state is the later base, so that the user function
// libraries are unloaded before the store is.
class TQLdbAgentRegistration : public TQDynamicAgentRegistration, public TQLdbAgentState {
 public:
  explicit TQLdbAgentRegistration(const TQString& line) : TQDynamicAgentRegistration(line) {
    SetAgentNumber(TQBus_GetAgentId("LDB"));
  }

  // It has no texts, and so no context.
  TQSuccess Init() override { return TQSuccess::Ok(); }
  // The store stays loaded: its documents may still be in use.
  // NOLINTNEXTLINE(bugprone-parent-virtual-call): the parent's would unload it
  TQSuccess Release() override { return TQAgentRegistration::Release(); }
};

}  // namespace

TQAgentRegistration* CreateAgentRegistration(const TQString& line) { return new TQLdbAgentRegistration(line); }
