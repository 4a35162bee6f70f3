/*
 * Makes a variable out of a script that is run through a service from the bus. The service is
 * fetched at the first Evaluate and kept in a slot for the process until ForgetScriptService
 * empties it. Evaluate turns the script's name into a file descriptor and runs it; a missing
 * service, file manager or descriptor counts as failure, just as a script without success does.
 */
#include "promptvars/script_variable.h"

#include <memory>

#include "agentbus/bus.h"
#include "corekit/archive.h"
#include "corekit/file_manager.h"
#include "corekit/process_slot.h"
#include "process_state.h"
#include "promptvars/script_service.h"

TQ_DEFINE_CREATABLE_CLASS(TQScriptVariable, TQStdVariable);

namespace {

constinit TQProcessSlot<TQScriptService> script_service;

TQScriptService* ObtainScriptService(const TQBusClient* client) {
  if (!script_service.Get()) {
    TQBusObjectMessage request(client, kTQScripterAgent);
    // The slot is filled only after a successful request, so after a failure the next Evaluate
    // asks again.
    if (TQBus_SendMessage(request.SetOpen()).IsSuccess()) script_service.Set(request.GetObjectAs<TQScriptService>());
  }
  return script_service.Get();
}

}  // namespace

// After this the next Evaluate requests the service anew instead of using the old pointer.
void tq::ForgetScriptService() { script_service.Set(nullptr); }

TQScriptService::~TQScriptService() = default;

TQScriptVariable::TQScriptVariable(const TQString& name, const TQString& script, VariableState state)
    : TQStdVariable(state), script_(script) {
  SetName(name);
}

bool TQScriptVariable::HasSameDetails(const TQStdVariable& other) const {
  return script_ == static_cast<const TQScriptVariable&>(other).script_;
}

void TQScriptVariable::Restore(TQInArchive& archive, uint16_t version) {
  TQStdVariable::Restore(archive, version);
  archive >> script_;
}

void TQScriptVariable::Save(TQOutArchive& archive, uint16_t version) const {
  TQStdVariable::Save(archive, version);
  archive << script_;
}

TQSuccess TQScriptVariable::Evaluate(TQBusClient* client) {
  TQScriptService* service = ObtainScriptService(client);
  const TQFileManager* files = TQGetFileManager();
  // The name comes from a query's text, so it must not be a path of its own. The file manager refuses "..".
  if (!service || !files || script_.FindOneOf("/\\") == 0) return TQSuccess::Failure();
  // The descriptor belongs to this call and is freed when it returns.
  const std::unique_ptr<TQFileDescriptor> file(files->CreateFileDescriptor(script_, FileKind::Script));
  return TQSuccess::If(file && service->RunScript(*file) == TQScriptService::kScriptSucceeded);
}
