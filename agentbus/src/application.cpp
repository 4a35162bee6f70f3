/*
 * Brings an application's runtime up and takes it down again. Starting goes through base, timer
 * manager and configuration before it builds a client, and the caller gets that client only when
 * the later steps succeed too. Stopping frees the client first and then shuts the layers in the
 * reverse order.
 */
#include "agentbus/application.h"

#include <memory>

#include "agentbus/bus.h"
#include "cfgregistry/configuration.h"
#include "corekit/base.h"
#include "utilkit/application_parameters.h"
#include "utilkit/timer_manager.h"

namespace {

// Other clients only borrow the name and the parameters; the application's owns them.
struct ClientDeleter {
  void operator()(TQBusClient* client) const {
    delete client->GetApplicationName();
    delete client->GetWord6();
    delete client;
  }
};

using ApplicationClient = std::unique_ptr<TQBusClient, ClientDeleter>;

}  // namespace

TQBusClient* TQBus_StartApplication(uint16_t application_number, int32_t base_flag,
                                    const TQApplicationCallback& on_start, bool start_bus) {
  if (!TQBaseStart(application_number, base_flag) || !TQCreateTimerManager() ||
      !ConfigurationInitialisations(application_number)) {
    return nullptr;
  }
  // Deletes the client on every early return below; release() hands it to the caller at the end.
  ApplicationClient client(new TQBusClient);
  if (!client || (on_start && !on_start(client.get()))) return nullptr;

  TQString short_name;
  if (!TQCfg_GetApplicationSection().GetStringValue(lpShortNameField, short_name)) return nullptr;
  if (start_bus && !TQBus_Start()) return nullptr;
  client->SetApplicationName(new TQString(short_name)).SetApplicationId(application_number);
  return client.release();
}

void TQBus_StopApplication(TQBusClient* client, const TQApplicationCallback& on_stop) {
  // A callback that returns false vetoes the stop: nothing is freed or shut down.
  if (on_stop && !on_stop(client)) return;
  if (client) ClientDeleter()(client);
  // Even without a bus, since addressing a message loads this application's agent identifiers.
  TQBus_Stop();
  ConfigurationRelease();
  TQDestroyTimerManager();
  TQBaseStop();
}
