// What there is one of in a process: the server, the component and the stack of contexts.

#include "promptvars/process.h"

#include <list>

#include "corekit/process_slot.h"
#include "corekit/resource_file.h"
#include "corekit/trace.h"
#include "os/string_table.h"
#include "process_state.h"

namespace {

constexpr TQTraceChannel kOpenTrace{TraceModule::Debug, 0, 0};

using OpenedServers = std::list<TQGlobalVariableServer>;
using ContextStack = std::list<TQVariableServer>;

// The list owns the servers and keeps their addresses when it grows, so process_server can point
// at one of them without owning it.
constinit TQProcessSlot<OpenedServers> opened_servers;
constinit TQProcessSlot<TQVariableServer> process_server;
constinit TQProcessSlot<ContextStack> context_stack;

bool HasContext() { return context_stack.Get() && !context_stack.Get()->empty(); }

}  // namespace

// Each call adds a server and makes it the process's; a success also starts an empty stack,
// dropping contexts from before. After a failure the new server stays until TQVariables_Close, and
// if no earlier open made a stack, PushContext fails.
TQSuccess TQVariables_Open() {
  if (!opened_servers.Get()) opened_servers.Reset(std::make_unique<OpenedServers>());
  TQGlobalVariableServer& server = opened_servers.Get()->emplace_back();
  process_server.Set(&server);
  if (!TQLoadComponent("pvrs", server.resource_file_, server.component_)) {
    kOpenTrace.Trace("reource file missing for promptvars.dll!");
    return TQSuccess::Failure();
  }
  context_stack.Reset(std::make_unique<ContextStack>());
  return TQSuccess::Ok();
}

// Ends all opens at once, however many there were. The pointer is cleared before the servers it
// may point at are destroyed.
void TQVariables_Close() {
  context_stack.Reset();
  process_server.Set(nullptr);
  opened_servers.Reset();
  tq::ForgetScriptService();
}

TQGlobalVariableServer::~TQGlobalVariableServer() { TQUnloadComponent(resource_file_, component_); }

std::optional<std::string> tq::FindOwnText(uint16_t id) {
  // A list that exists has at least one server, since TQVariables_Open adds one right after making
  // it; the newest supplies the texts.
  const TQResourceFile* file = opened_servers.Get() ? opened_servers.Get()->back().GetResourceFile() : nullptr;
  return file ? file->GetModule()->GetHandle()->Find(id) : std::nullopt;
}

TQVariableServer* TQVariableServer::GetProcessServer() { return process_server.Get(); }

void TQVariableServer::SetProcessServer(TQVariableServer* server) { process_server.Set(server); }

TQSuccess TQVariableServer::PushContext(const TQVariableServer& server) {
  if (!context_stack.Get()) return TQSuccess::Failure();
  context_stack.Get()->push_back(server);
  return TQSuccess::Ok();
}

// Copies the top context and leaves it on the stack. PopContext drops it without restoring, so
// going back takes both, in this order.
TQSuccess TQVariableServer::RestoreContext(TQVariableServer& server) {
  if (!HasContext()) return TQSuccess::Failure();
  server = context_stack.Get()->back();
  return TQSuccess::Ok();
}

TQSuccess TQVariableServer::PopContext() {
  if (!HasContext()) return TQSuccess::Failure();
  context_stack.Get()->pop_back();
  return TQSuccess::Ok();
}
