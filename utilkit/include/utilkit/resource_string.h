#pragma once

#include <cstdint>

#include "corekit/string.h"

// The text of a string resource: from the component loaded last that has it, else from the texts that are shipped with
// the named library. Empty when there is none.
TQ_EXPORT TQString TQLoadResourceString(uint16_t id, const char* library = "utilkit");
