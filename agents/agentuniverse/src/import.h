#pragma once

#include <vector>

#include "agentbus/universe_exchange.h"
#include "repodefs/universe_descriptor.h"

// Bringing universes from the repository, through the "UX" agent.
namespace tq {

// Each universe whose file is there afterwards becomes current; one whose file is not makes this fail. So does a null
// among them, before anything is copied.
TQSuccess Import(const std::vector<TQUniverseDescriptor*>& universes, UniverseImportMode mode, TQBusClient* client);

bool NeedsImport(const TQUniverseDescriptor& universe);
// Fails for null, and for a universe that needs no import.
TQSuccess ImportAsNeeded(TQUniverseDescriptor* universe, TQBusClient* client);

}  // namespace tq
