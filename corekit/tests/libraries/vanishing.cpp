#include "os/export.h"

TQ_EXPORT int Vanish() { return 0; }
