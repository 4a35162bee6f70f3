// How what the user does in a frame finds its panel. It is the same under every back end.

#include <cstdlib>
#include <utility>

#include "widgetkit/backend.h"
#include "widgetkit/help.h"

namespace tq::widgets {
namespace {

constexpr int32_t kDragDistance = 5;

// Climbs from the focus to the first container with a help id; without one, nothing is shown.
void ShowNearestHelp(Panel& focus) {
  const Panel* panel = &focus;
  while (panel && panel->GetHelpId() == 0) panel = panel->GetContainer();
  if (panel) ShowHelp(panel->GetHelpId(), "", focus.GetFrame());
}

}  // namespace

// The event is converted to the panel's coordinates before Intercept sees it, and an intercepted
// event does not reach the panel.
void Frame::SendPointer(Panel& target, PointerEvent event) {
  event.point = target.FromFrame(event.point);
  if (!Intercept({&target, event})) target.OnPointer(event);
}

bool Frame::StartOfferedDrag(Point point) {
  const Point way = point - grab_.start;
  // The two distances are added: a move by 3 and 2 starts the drag, one by 2 and 2 does not.
  if (!grab_.offer || std::abs(way.x) + std::abs(way.y) < kDragDistance) return false;
  // The grab ends before the drag starts, so later pointer events are not sent to the old panel.
  const Grab grab = std::exchange(grab_, {});
  grab.panel->panel_peer_->StartDrag(grab.offer->format, grab.offer->part);
  return true;
}

bool Frame::SendDrag(DragEvent event, DragPhase phase) {
  if (!drop_target_) return false;
  Panel& target = *drop_target_;
  // Forgotten before the panel hears of it, so its handler already finds the drag finished.
  if (phase == DragPhase::Leave || phase == DragPhase::Drop) drop_target_ = nullptr;
  event.phase = phase;
  event.point = target.FromFrame(event.point);
  return target.OnDrag(event);
}

// A press grabs the panel under the pointer, which then receives the events up to the release,
// even those outside it. Returns the cursor of the panel that is the target afterwards.
Cursor UserInput::UsePointer(Frame& frame, const PointerEvent& event, bool button_held) {
  if (!frame.TakesInput()) return Cursor::Arrow;
  Frame::Grab& grab = frame.grab_;
  // Looked up afresh at each use, because a handler may end the grab or change the panels.
  const auto get_target = [&]() -> Panel& { return grab.panel ? *grab.panel : frame.FindPanelAt(event.point); };

  // A release can get lost, as when a dialog opens on the press.
  if (grab.panel && (!button_held || event.action == PointerAction::Press)) {
    // The grab is cleared before the panel is told. If the event is itself the release, it is sent
    // here, and the test further down keeps it from being sent twice.
    frame.SendPointer(*std::exchange(grab, {}).panel, {PointerAction::Release, event.point, event.modifiers});
  }
  if (event.action == PointerAction::Press) grab = {.panel = &get_target(), .start = event.point};
  if (event.action != PointerAction::Release && !frame.StartOfferedDrag(event.point)) {
    frame.SendPointer(get_target(), event);
  }
  return get_target().GetCursor();
}

// Turns the back end's reports into Enter, Over, Leave and Drop for single panels. Moving from one
// panel to another sends Leave to the old one, then Enter and Over to the new one.
bool UserInput::Drag(Frame& frame, const DragEvent& event) {
  const bool is_within = event.phase != DragPhase::Leave && frame.TakesInput();
  // Null once the drag has left or the frame takes no input, so the old target still gets its
  // Leave and the final call returns false.
  Panel* target = is_within ? &frame.FindPanelAt(event.point) : nullptr;
  if (target != frame.drop_target_) {
    frame.SendDrag(event, DragPhase::Leave);
    frame.drop_target_ = target;
    frame.SendDrag(event, DragPhase::Enter);
  }
  return frame.SendDrag(event, event.phase == DragPhase::Drop ? DragPhase::Drop : DragPhase::Over);
}

bool UserInput::Drag(ItemView& view, const DragEvent& event) {
  // A copy, since the handler may replace itself.
  const ItemView::DragHandler handler = view.drag_handler_;
  return handler && handler(event);
}

void UserInput::PressKey(Panel& focus, const KeyEvent& event) {
  Frame* frame = focus.GetFrame();
  if (!frame || !frame->TakesInput() || frame->Intercept({&focus, event})) return;
  if (event.key == Key::Help) return ShowNearestHelp(focus);
  // A key that a panel does not handle goes on to its container, up to the frame.
  for (Panel* panel = &focus; panel && !panel->OnKey(event);) panel = panel->container_;
}

void UserInput::Scroll(Panel& panel, Point origin, Size bar_room) {
  // The room for the bars has to be stored first, since ScrollTo limits the origin by the size of
  // the view.
  const bool resized = std::exchange(panel.bar_room_, bar_room) != bar_room;
  panel.ScrollTo(origin);
  if (resized) panel.OnResize();
}

void UserInput::Place(Frame& frame, const Placement& placement) {
  // Reports about a hidden frame are ignored, so the last placement while visible is kept.
  if (frame.IsVisible()) frame.placement_ = placement;
}

void UserInput::ClickTool(Frame& frame, ControlId command) { frame.Deliver({.control = command}); }

void UserInput::Dismiss(Frame& frame) {
  // This is a request; OnCloseRequest decides what comes of it.
  if (frame.TakesInput()) frame.OnCloseRequest();
}

}  // namespace tq::widgets
