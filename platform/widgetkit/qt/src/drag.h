#pragma once

#include <QDropEvent>
#include <QWidget>

#include "widgetkit/input.h"

namespace tq::widgets::qt {

// Returns when the drag is over. A picture of that part of the source follows the pointer.
void RunDrag(QWidget& source, DragFormat format, const QRect& part);

// The point is in the widget that got the event.
DragEvent ToDragEvent(DragPhase phase, const QDropEvent& event);
void AnswerDrag(QDropEvent& event, bool taken);

}  // namespace tq::widgets::qt
