#pragma once

#include "cfgregistry/configuration.h"
#include "corekit/string.h"

namespace tq::bus {

// Null when the running application has none.
inline TQRegisterySection GetBusSection() { return GetApplicationSection().GetSubSection("Bus Initialization"); }

}  // namespace tq::bus
