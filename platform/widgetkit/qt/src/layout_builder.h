#pragma once

#include <QWidget>

#include "widgetkit/dialog_template.h"

namespace tq::widgets::qt {

// Fills an empty window with the widgets of a template whose elements are bound to their controls. They are made in the
// template's order, which is therefore the Tab order.
void BuildLayout(const Element& root, QWidget& window);

}  // namespace tq::widgets::qt
