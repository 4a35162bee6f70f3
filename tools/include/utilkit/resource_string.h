#pragma once

#include <cstdint>

#include "corekit/string.h"

// The text of a string resource, from whichever loaded component has it; empty when none does.
TQ_EXPORT TQString TQLoadResourceString(uint16_t id);
