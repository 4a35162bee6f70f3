#pragma once

#include <QWidget>

#include "widgetkit/dialog_template.h"

namespace tq::widgets::qt {

// The widget for an element that is bound to its control, up to date with it. The parent owns it.
QWidget* MakeControlWidget(const Element& element, QWidget* parent);

// Null when the control is not below this widget.
QWidget* FindControlWidget(const QWidget& window, ControlId id);

}  // namespace tq::widgets::qt
