#pragma once

#include <cstdint>
#include <functional>

#include "os/export.h"

namespace tq::widgets {

// How a command is offered to the user.
enum class Right : int32_t { Granted = 1, Disabled = 2, Hidden = 3 };

// For a host that restricts its users. An empty source removes it.
using RightsSource = std::function<Right(int32_t command)>;
TQ_EXPORT void SetRightsSource(RightsSource source);

// Granted when the host has set no source.
TQ_EXPORT Right GetRight(int32_t command);

}  // namespace tq::widgets
