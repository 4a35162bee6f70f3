/*
 * Ties a control to its window, which lists it from construction to destruction, so the window
 * must outlive it. Changes go out through the peer, if there is one, and events go to the window.
 */
#include "widgetkit/control.h"

#include <utility>

#include "widgetkit/backend.h"

namespace tq::widgets {

Control::Control(Window& window, ControlId id, ControlKind kind) : window_(window), id_(id), kind_(kind) {
  window_.controls_.push_back(this);
}

Control::~Control() { std::erase(window_.controls_, this); }

void Control::Focus() {
  Show(Aspect::Focus);
  NoteFocus();
}

void Control::Show(Aspect aspect) {
  if (peer_) peer_->Update(aspect);
}

void Control::NoteFocus() {
  // Recorded before the event goes out, so a handler already finds the new focus.
  const bool moved = std::exchange(window_.focus_, id_) != id_;
  if (moved && kind_ == ControlKind::TextField) Raise({.code = EventCode::FocusGained});
}

void Control::Raise(Event event) {
  event.control = id_;
  window_.Deliver(event);
}

}  // namespace tq::widgets
