#pragma once

#include <QWidget>
#include <memory>

#include "widgetkit/backend.h"

namespace tq::widgets::qt {

std::unique_ptr<PanelPeer> MakeFrameWindow(Frame& frame);

// The widget whose coordinates are those of an open frame's client area.
QWidget& GetClientWidget(const Frame& frame);

}  // namespace tq::widgets::qt
