#pragma once

#include "widgetkit/notification_icon.h"

namespace tq {
class Pool;
}

// The diagnostic mode's icon in the notification area. A click on it shows what the pool holds.
class TQSqlNotifyWindow {
 public:
  // The pool must outlive the window.
  explicit TQSqlNotifyWindow(tq::Pool& pool);

 private:
  tq::widgets::NotificationIcon icon_;
};
