#pragma once

#include <cstdint>
#include <functional>

#include "corekit/bus_client.h"

// The first and the last call that a host makes.

// Returns false to refuse. At a stop the client may be null.
using TQApplicationCallback = std::function<bool(TQBusClient* client)>;

// Starts the base library, the timers and the configuration, makes the application's client, shows it to the callback
// if there is one, and then starts the bus if it is asked to.
//
// Null on failure: the client is then deleted, and whatever had started runs until TQBus_StopApplication. If the
// configuration was at fault, ConfigurationLastError says how.
TQ_EXPORT TQBusClient* TQBus_StartApplication(uint16_t application_number, int32_t base_flag,
                                              const TQApplicationCallback& on_start, bool start_bus);
inline TQBusClient* TQBus_StartApplication(uint16_t application_number, bool start_bus) {
  return TQBus_StartApplication(application_number, 0, nullptr, start_bus);
}

// Unless the callback refuses, deletes the client, if there is one, with its name and parameters, and stops everything.
TQ_EXPORT void TQBus_StopApplication(TQBusClient* client, const TQApplicationCallback& on_stop = nullptr);
