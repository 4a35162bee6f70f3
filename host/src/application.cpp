#include "application.h"

#include <string>
#include <utility>

#include "agentbus/application.h"
#include "cfgregistry/configuration.h"
#include "commands.h"
#include "corekit/error_registry.h"
#include "os/code_page.h"

namespace tq::host {
namespace {

constexpr uint16_t kApplicationNumber = 1;

TQBusClient* client = nullptr;

// Empty when the kernel has kept no reason.
std::string ExplainFailedStart() {
  const TQErrorRegistry* errors = TQGetErrorRegistry();
  const TQError* error = errors ? errors->GetLast() : nullptr;
  return error ? os::ToUtf8(error->GetText(0).View()) : ConfigurationLastError();
}

}  // namespace

Application::Application() {
  client = TQBus_StartApplication(kApplicationNumber, true);
  if (client) return;
  const std::string reason = ExplainFailedStart();
  TQBus_StopApplication(nullptr);
  throw CommandError("the kernel did not start" + (reason.empty() ? "" : ": " + reason));
}

Application::~Application() { TQBus_StopApplication(std::exchange(client, nullptr)); }

TQBusClient& Application::GetClient() { return *client; }

}  // namespace tq::host
