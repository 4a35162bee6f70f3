#pragma once

#include <exception>
#include <memory>
#include <mutex>
#include <string>
#include <type_traits>

#include "layers.h"

namespace tq::config {

// The name of the section under every application's own, and under every user's.
inline constexpr const char* kDefaultName = "Default";

// The process's view of the configuration.
struct Registry {
  Layers layers;
  std::string application = kDefaultName;
  std::string user = kDefaultName;
};

std::mutex& GetRegistryMutex();
// These two need the mutex. The first reads the files when nobody has yet.
Registry& GetRegistry();
void ForgetRegistry();

void SetLastError(const std::exception& error);

// The way into the library: calls the operation with the registry, under its lock. After an exception, which becomes
// the thread's last error, it answers a failure, null or nothing.
template <class Operation>
auto WithRegistry(Operation operation) {
  try {
    const std::scoped_lock lock(GetRegistryMutex());
    return operation(GetRegistry());
  } catch (const std::exception& error) {
    SetLastError(error);
    return std::invoke_result_t<Operation, Registry&>();
  }
}

// The overlay of the sub-sections with that name.
Overlay Descend(Overlay overlay, std::string_view name);

}  // namespace tq::config
