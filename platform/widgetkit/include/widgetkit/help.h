#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "os/export.h"

namespace tq::widgets {

class Window;

// For a host with a manual of its own. The viewer answers whether it knows the topic. An empty one removes it.
using HelpViewer = std::function<bool(uint32_t help_id)>;
TQ_EXPORT void SetHelpViewer(HelpViewer viewer);

// Offers the topic to the host's viewer. Failing that, shows the summary in a message box.
TQ_EXPORT void ShowHelp(uint32_t help_id, const std::string& summary, Window* parent);

}  // namespace tq::widgets
