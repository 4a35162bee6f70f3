/*
 * Keeps a notification icon by holding the peer that the back end returned for it.
 */
#include "widgetkit/notification_icon.h"

#include "widgetkit/backend.h"

namespace tq::widgets {

NotificationIcon::NotificationIcon(const Image& image, const std::string& tip, std::function<void()> on_click)
    : peer_(GetBackend().ShowIcon(image, tip, std::move(on_click))) {}

NotificationIcon::~NotificationIcon() = default;

}  // namespace tq::widgets
