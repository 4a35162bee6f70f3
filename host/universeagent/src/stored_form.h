#pragma once

#include <optional>

#include "universeagent/save_request.h"

// A universe is one stream of its container's top-level node. Its name is its file's, and is not stored.
namespace tq::host {

// Commits. After a failure the container is as it was.
TQSuccess WriteUniverse(TQContainerNode& node, const TQUniverseDefinition& universe);
std::optional<TQUniverseDefinition> ReadUniverse(const TQContainerNode& node);

}  // namespace tq::host
