#include "agent_library.h"

namespace tq::bus {

std::unique_ptr<TQDynamicLibrary> LoadAgentLibrary(const TQString& name, TQString& reason) {
  auto library = std::make_unique<TQDynamicLibrary>(name, true);
  if (library->IsLoaded()) return library;
  reason = library->GetHandle().GetLastErrorText();
  return nullptr;
}

}  // namespace tq::bus
