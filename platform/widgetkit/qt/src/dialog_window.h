#pragma once

#include <QWidget>

#include "widgetkit/dialog.h"
#include "widgetkit/dialog_template.h"

namespace tq::widgets::qt {

void RunDialogWindow(Dialog& dialog, const Element& layout);

// The widget of a window that is on the screen; failing that, whichever window the user is in, or null.
QWidget* FindParentWidget(const Window* parent);

}  // namespace tq::widgets::qt
