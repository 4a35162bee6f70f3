#pragma once

#include <vector>

#include "repodefs/universe_descriptor.h"

class TQBusClient;

namespace tq {

// The universes that the client's user may work with, from the files on this machine and from the repository's list, in
// the order of the names that users are shown. Those in the list must have their identifiers, and the status Missing.
std::vector<TQUniverseDescriptor> SurveyUniverses(const TQUniverseList& in_repository, TQBusClient* client);

}  // namespace tq
