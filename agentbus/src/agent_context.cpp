#include "agentbus/agent_context.h"

#include <string>

#include "corekit/bus_client.h"
#include "corekit/error.h"
#include "corekit/language.h"
#include "corekit/message_catalogue.h"
#include "corekit/resource_file.h"
#include "quiet_start.h"

TQAgentContext::~TQAgentContext() {
  delete catalogue_;
  delete resource_file_;
}

TQSuccess TQAgentContext::CreateResource(const TQString& module_name) {
  TQString file_name = module_name;
  if (file_name.IsEmpty() || !TQ_AddLanguageCode(file_name)) {
    TQRecordError<TQErrorText>(this,
                               "the module \"" + module_name + "\" names no file of texts: it has 1 to 6 characters");
    return TQSuccess::Failure();
  }
  std::string reason;
  if (SetResourceFile(TQ_OpenResourceFile(file_name, reason, /*show_box=*/!tq::bus::QuietStart::IsOn()))) {
    return TQSuccess::Ok();
  }
  TQRecordError<TQErrorText>(
      this, "the texts of the module \"" + module_name + "\" are missing or damaged: " + TQString(reason));
  return TQSuccess::Failure();
}

TQSuccess TQAgentContext::CreateDefaultResource() { return CreateResource({}); }

TQSuccess TQAgentContext::CreateCatalogue() {
  const TQModuleHolder* module = resource_file_ ? resource_file_->GetModule() : nullptr;
  return TQSuccess::If(SetCatalogue(TQCreateComponent(module, module)) != nullptr);
}

TQMessageTable* TQAgentContext::GetMessageTable(const TQBusClient* client) {
  return catalogue_ ? catalogue_->GetMessageTable(client ? client->GetLanguageId() : TQGetCurrLangId()) : nullptr;
}

void TQAgentContext::ReleaseMessageTable(TQMessageTable* table) {
  if (catalogue_) catalogue_->ReleaseMessageTable(table);
}
