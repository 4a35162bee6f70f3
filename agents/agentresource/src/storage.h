#pragma once

#include <memory>
#include <optional>

#include "resrequest/resource_manager.h"

class TQBusClient;
class TQContainerNode;
class TQResource;
class TQResourceHeader;

// Documents in their nodes.
namespace tq::resources {

// A result, and the reason for a failure that has one.
struct Outcome {
  Outcome(TQSuccess success) : succeeded(success.IsSuccess()) {}
  Outcome(ResourceError reason) : error(reason) {}

  bool succeeded = false;
  std::optional<ResourceError> error;
};

// Null when the node has no header to read; not valid when it has a bad one.
std::unique_ptr<TQResourceHeader> LoadHeader(const TQContainerNode& node, const TQBusClient* client);

// Writes the header and the contents, and commits. After a failure the node is as it was.
Outcome Store(TQResource& document, TQContainerNode& node);

}  // namespace tq::resources
