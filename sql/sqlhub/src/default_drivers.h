#pragma once

#include "corekit/success.h"

namespace tq {

// Writes the configuration entries of the Oracle and Sybase drivers.
TQSuccess WriteDefaultDrivers();

}  // namespace tq
