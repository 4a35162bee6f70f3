#pragma once

#include "corekit/file_kind.h"
#include "corekit/string.h"

namespace tq {

// Starting again forgets whatever has been registered.
void StartDirectories();
void StopDirectories();

// Null unless the id itself is registered: no default, and no falling back.
const TQString* FindRegisteredDirectory(DirectoryId id);

}  // namespace tq
