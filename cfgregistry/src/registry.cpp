/*
 * Holds the one Registry of the process and the last error text of each thread. After
 * ForgetRegistry the next use builds a new Registry, with the application and the user back at
 * their defaults.
 */
#include "registry.h"

#include "cfgregistry/configuration.h"
#include "corekit/process_slot.h"

namespace tq::config {
namespace {

TQProcessSlot<Registry> registry;
thread_local std::string last_error;

}  // namespace

std::mutex& GetRegistryMutex() {
  static std::mutex mutex;
  return mutex;
}

Registry& GetRegistry() {
  // If reading the files throws, the slot stays empty and the next call tries again.
  if (!registry.Get()) registry.Reset(std::make_unique<Registry>());
  return *registry.Get();
}

void ForgetRegistry() { registry.Reset(); }

void SetLastError(const std::exception& error) { last_error = error.what(); }

Overlay Descend(Overlay overlay, std::string_view name) {
  for (Path& path : overlay) path.emplace_back(name);
  return overlay;
}

}  // namespace tq::config

// A success does not clear the text, so it tells something only right after a failure.
std::string ConfigurationLastError() { return tq::config::last_error; }
