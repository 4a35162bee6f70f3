#include "agent_library.h"

#include "corekit/error.h"

namespace tq::bus {

std::unique_ptr<TQDynamicLibrary> LoadAgentLibrary(const TQString& name, TQFirst& error_owner) {
  auto library = std::make_unique<TQDynamicLibrary>(name, true);
  if (library->IsLoaded()) return library;
  TQRecordError<TQErrorText>(&error_owner, library->GetHandle().GetLastErrorText());
  return nullptr;
}

}  // namespace tq::bus
