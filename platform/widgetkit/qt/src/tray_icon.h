#pragma once

#include <functional>
#include <memory>
#include <string>

#include "widgetkit/backend.h"

namespace tq::widgets::qt {

// Any thread may call this, and delete the result.
std::unique_ptr<IconPeer> MakeTrayIcon(const Image& image, const std::string& tip, std::function<void()> on_click);

}  // namespace tq::widgets::qt
