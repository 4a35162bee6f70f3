#include <cstdlib>

#include "os/export.h"

// Calling the C library makes it a dependency, whose exports must not pass for this library's own.
extern "C" TQ_EXPORT int GetDynamicProcessMessage(const char* number) { return std::atoi(number); }
