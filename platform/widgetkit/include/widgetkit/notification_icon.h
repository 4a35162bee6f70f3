#pragma once

#include <functional>
#include <memory>
#include <string>

#include "os/export.h"
#include "widgetkit/image.h"

namespace tq::widgets {

class IconPeer;

// An icon in the desktop's notification area, there for as long as this object lives. Any thread may create and
// destroy it; a click is reported on the event loop's thread.
class TQ_EXPORT NotificationIcon {
 public:
  NotificationIcon(const Image& image, const std::string& tip, std::function<void()> on_click);
  ~NotificationIcon();

  // False in a headless process.
  bool IsShown() const { return peer_ != nullptr; }

 private:
  std::unique_ptr<IconPeer> peer_;
};

}  // namespace tq::widgets
