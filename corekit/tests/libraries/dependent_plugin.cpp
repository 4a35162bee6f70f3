#include "os/export.h"

int Vanish();

// Needs a library that lies on no path that the loader searches.
extern "C" TQ_EXPORT int GetDynamicProcessMessage(const char*) { return Vanish(); }
