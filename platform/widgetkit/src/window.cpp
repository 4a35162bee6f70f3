/*
 * Keeps a window's title in step with its peer, and finds the window's controls by id.
 */
#include "widgetkit/window.h"

#include <algorithm>

#include "widgetkit/backend.h"

namespace tq::widgets {

Window::~Window() = default;

void Window::SetTitle(std::string title) {
  title_ = std::move(title);
  // Without a peer the title is just kept.
  if (peer_) peer_->UpdateTitle();
}

Control* Window::FindControl(ControlId id) const {
  const auto found = std::ranges::find(controls_, id, &Control::GetId);
  // kNoControl finds nothing even if a control carries it. Of controls that share an id, the first
  // is found.
  return id == kNoControl || found == controls_.end() ? nullptr : *found;
}

}  // namespace tq::widgets
