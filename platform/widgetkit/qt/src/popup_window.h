/*
 * Declares the call by which the Qt backend runs a PopupList.
 */
#pragma once

#include "widgetkit/popup_list.h"

namespace tq::widgets::qt {

void RunPopupWindow(PopupList& list);

}  // namespace tq::widgets::qt
