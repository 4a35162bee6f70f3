#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "containerstore/container.h"

namespace tq::test {

// Opens the container file at a path.
TQContainerNodePtr OpenContainer(const std::string& path, ContainerMode mode);

// Whole streams, as bytes. WriteStream creates a missing one; ReadStream gives nothing for one that is missing or
// cannot be read to its end.
bool WriteStream(TQContainerNode& node, const TQString& name, std::string_view bytes);
std::optional<std::string> ReadStream(const TQContainerNode& node, const TQString& name);

// Everything in and below a node, in its order, as "stream=bytes child{...} ". What cannot be read shows as "?".
std::string DumpNode(const TQContainerNode& node);

}  // namespace tq::test
