#pragma once

#include <string_view>

#include "os/export.h"

namespace tq::os {

// Writes text in code page 1252 to stderr.
TQ_EXPORT void WriteDebugText(std::string_view text);

// Stops in the debugger. Without one, that is the end of the process.
TQ_EXPORT void BreakIntoDebugger();

}  // namespace tq::os
