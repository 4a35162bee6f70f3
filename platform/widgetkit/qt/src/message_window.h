#pragma once

#include "widgetkit/message.h"

namespace tq::widgets::qt {

// Each button is named after the number of its answer.
Answer RunMessageWindow(const Message& message);

}  // namespace tq::widgets::qt
