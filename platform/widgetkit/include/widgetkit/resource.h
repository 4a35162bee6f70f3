#pragma once

#include <string>
#include <string_view>

#include "os/export.h"

namespace tq::widgets {

// Where a dialog template or an image is. A relative name such as "dac/16801.dialog" lies in the shipped language
// folder, to which a library's data/language/ is copied; an absolute one stands as it is.
TQ_EXPORT std::string FindResource(std::string_view name);

}  // namespace tq::widgets
