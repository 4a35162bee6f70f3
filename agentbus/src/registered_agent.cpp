/*
 * Ties each agent to the library that holds its code, so that the library outlasts it. An entry
 * either owns its library alone or shares it with others through a count of users.
 */
#include "agentbus/registered_agent.h"

#include <utility>

#include "corekit/dynamic_library.h"

TQRegisteredAgentWithLibrary::TQRegisteredAgentWithLibrary(std::unique_ptr<TQAgentRegistration> agent,
                                                           std::unique_ptr<TQDynamicLibrary> library,
                                                           const TQString& configured_line)
    : TQRegisteredAgent(*agent.release(), configured_line), library_(std::move(library)) {}

// The member library_ is destroyed after this body, so the agent's destructor still finds its code
// loaded.
TQRegisteredAgentWithLibrary::~TQRegisteredAgentWithLibrary() { delete GetAgent(); }

TQSharedAgentLibrary::TQSharedAgentLibrary(std::unique_ptr<TQDynamicLibrary> library) : library_(std::move(library)) {}

TQSharedAgentLibrary::~TQSharedAgentLibrary() = default;

TQRegisteredAgentWithSharedLibrary::TQRegisteredAgentWithSharedLibrary(std::unique_ptr<TQAgentRegistration> agent,
                                                                       TQSharedAgentLibrary& library,
                                                                       const TQString& configured_line)
    : TQRegisteredAgent(*agent.release(), configured_line), library_(&library) {
  library_->AddUser();
}

TQRegisteredAgentWithSharedLibrary::~TQRegisteredAgentWithSharedLibrary() {
  // Must come before the count drops, since the last user unloads the code that this destructor
  // runs.
  delete GetAgent();
  if (library_->RemoveUser()) delete library_;
}
