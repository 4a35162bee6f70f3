/*
 * Shows a list of zones in a scrolling window and turns pointer events into selection, resizing
 * and drags. A hit test fills in a position, which goes to the manager's callbacks together with
 * the modifiers. Moving the pointer finds out whether it is at the right edge of a resizable
 * content; the next press relies on that finding and starts either a resize or a selection. Layout
 * needs a manager, whose flag can put it off for all of its windows at once.
 */
#include "paneshell/zone_wnd.h"

#include <algorithm>
#include <cstdlib>

#include "paneshell/zone_manager.h"

using namespace tq::widgets;

namespace {

constexpr int32_t kScrollStep = 20;
constexpr int32_t kEdgeReach = 2;

// Reaches to both sides of the edge: with right at 100, x from 98 to 102 counts.
bool IsAtRightEdge(const Rect& rect, Point point) {
  return std::abs(rect.right - point.x) <= kEdgeReach && point.y >= rect.top && point.y <= rect.bottom;
}

}  // namespace

C3PaneZoneWnd::C3PaneZoneWnd(int32_t number, const TQString& name, int32_t value, Panel* parent, bool owns_zones)
    : number_(number), name_(name), value_(value), zones_(owns_zones) {
  SetFocusable(true);
  MoveInto(parent);
}

C3PaneZoneWnd::~C3PaneZoneWnd() {
  if (manager_) manager_->RemoveWindow(*this);
  // The zones may outlive the window if it does not own them. If it does, they are destroyed after
  // this body and find no window to call.
  for (C3PaneZone* zone : GetZones()) zone->window_ = nullptr;
}

void C3PaneZoneWnd::AddZone(C3PaneZone* zone) {
  if (!zone) return;
  // A zone is in one window at a time. It is taken from the old list, not deleted.
  if (zone->window_) zone->window_->zones_.Take(zone->window_->zones_.Find(zone));
  zones_.Insert(zones_.GetSize(), zone);
  zone->window_ = this;
  zone->ResetAttributes();
  // Until its first layout the zone counts as filling the window, so that a hit test can find it.
  zone->area_ = GetArea();
}

C3PaneZone* C3PaneZoneWnd::FindZone(int32_t number) const {
  for (C3PaneZone* zone : GetZones()) {
    if (zone->GetNumber() == number) return zone;
  }
  return nullptr;
}

std::optional<C3PaneRect> C3PaneZoneWnd::GetVisibleArea() const {
  return IsOpen() ? std::optional(GetView()) : std::nullopt;
}

// The flag belongs to the manager, so a call on one window holds for its siblings too. Allowing
// layout again brings them up to date, since requests made in the meantime were dropped, not
// queued.
void C3PaneZoneWnd::SetLayoutAllowed(bool allowed) {
  if (!manager_) return;
  manager_->layout_allowed_ = allowed;
  if (!allowed) return;
  for (C3PaneZoneWnd* window : manager_->GetWindows()) {
    window->Repaint();
    window->Relayout();
    for (C3PaneZone* zone : window->GetZones()) zone->RenumberBlocks();
  }
}

bool C3PaneZoneWnd::IsLayoutAllowed() const { return manager_ && manager_->layout_allowed_; }

void C3PaneZoneWnd::LayoutZones() {
  if (!manager_) return;
  // The layout starts with the first zone at the origin; UpdateExtent then takes in the areas of
  // the others as they stand.
  if (!zones_.IsEmpty()) GetZones().front()->Layout({});
  UpdateExtent();
}

void C3PaneZoneWnd::UpdateExtent() {
  if (!IsOpen()) return;
  Rect all;
  for (const C3PaneZone* zone : GetZones()) all = all.United(zone->GetArea());
  SetExtent({all.right, all.bottom}, kScrollStep);
  Repaint();
}

void C3PaneZoneWnd::OnPaint(C3PaneCanvas& canvas, const C3PaneRect& clip) {
  canvas.Fill(clip, ThemeColor::Paper, 0);
  Draw(canvas, clip);
}

void C3PaneZoneWnd::Draw(C3PaneCanvas& canvas, const C3PaneRect& clip) {
  if (!GetArea().Meets(clip)) return;
  for (const C3PaneZone* zone : GetZones()) zone->Draw(canvas, clip);
}

// The position is filled afresh, and the first zone to contain the point wins. A point in the
// window but outside its zones still gives true, with the window and the point set.
bool C3PaneZoneWnd::HitTest(C3PanePoint point, C3PaneZonePosition& position, bool act) {
  position = {.window = this, .point = point, .window_number = number_};
  for (C3PaneZone* zone : GetZones()) {
    if (zone->HitPosition(point, position, act)) return true;
  }
  return GetArea().Contains(point);
}

bool C3PaneZoneWnd::SelectAt(C3PanePoint point, C3PaneZonePosition& position, bool act) {
  if (!manager_ || !HitTest(point, position, act)) return false;
  C3PaneItem* item = position.GetItem();
  if (!item) return false;
  // Even if it has the focus already: its index may have changed since.
  item->SetFocus(true);
  // Follows the focus change because the manager's SetFocus writes the source position too, and
  // the drag must start from the point that was pressed.
  manager_->SetSourcePosition(position);
  return true;
}

bool C3PaneZoneWnd::OnCommand(C3PaneCommand command) { return manager_ && manager_->OnCommand(command); }

// Also notes the zone and index of the match in resize_, for OnResized to report later.
// HoverResize decides whether the content may be resized at all.
C3PaneTextItem* C3PaneZoneWnd::FindResizeTarget(C3PanePoint point) {
  for (const C3PaneZone* zone : GetZones()) {
    for (const C3PaneBlock* block : zone->GetBlocks()) {
      if (!IsAtRightEdge(block->GetContent().GetRect(), point)) continue;
      resize_.zone_number = zone->GetNumber();
      resize_.index = zone->Find(block);
      return &block->GetContent();
    }
  }
  return nullptr;
}

bool C3PaneZoneWnd::HoverResize(C3PanePoint point) {
  resize_.target.reset();
  if (const C3PaneTextItem* content = FindResizeTarget(point); content && content->IsResizable()) {
    // Held weakly, since the content may be deleted while the resize is under way.
    resize_.target = content->Watch();
    resize_.left = content->GetRect().left;
  }
  UpdateCursor();
  return HasResizeTarget();
}

void C3PaneZoneWnd::ApplyResize(C3PanePoint point) {
  C3PaneItem* target = resize_.target.lock().get();
  if (!target) return;
  // The width runs from the left edge noted on hovering: with that at 40, a pointer at 130 gives
  // 90.
  target->SetWidth(point.x - resize_.left);
  // That only requests a layout, which a host may put off. The user must see the edge follow.
  LayoutZones();
  Repaint();
  OnResized(resize_.zone_number, resize_.index);
}

void C3PaneZoneWnd::UpdateCursor() {
  SetCursor(HasResizeTarget() || resize_.running ? Cursor::SizeAcross : Cursor::Arrow);
}

void C3PaneZoneWnd::OnPointer(const PointerEvent& event) {
  switch (event.action) {
    case PointerAction::Move:
      return OnPointerMove(event);
    case PointerAction::Press:
      return OnButtonDown(event);
    case PointerAction::Release:
      return OnButtonUp(event);
    case PointerAction::DoubleClick:
      return Report(event, &C3PaneZoneManager::OnDoubleClick);
    case PointerAction::ContextPress:
      return Report(event, &C3PaneZoneManager::OnContextButtonDown);
    case PointerAction::ContextRelease:
      return OnContextButtonUp(event);
  }
}

// Uses the target found by the last pointer move and does no search of its own. A press that
// starts a resize neither selects anything nor reaches the manager.
void C3PaneZoneWnd::OnButtonDown(const PointerEvent& event) {
  resize_.running = HasResizeTarget();
  UpdateCursor();
  if (resize_.running) return;
  button_down_ = true;
  button_down_point_ = event.point;

  C3PaneZonePosition position;
  if (!SelectAt(event.point, position, true)) return;
  manager_->drag_info_ = event.modifiers;
  manager_->OnButtonDown(event.point, position);
  // The block is looked up again after the callback, which may have removed it. The format offered
  // here is the one by which HandleDrag knows an internal drag.
  if (const C3PaneBlock* block = position.GetBlock()) OfferDrag(kZoneFormat, block->GetRect());
}

void C3PaneZoneWnd::OnButtonUp(const PointerEvent& event) {
  button_down_ = false;
  // Ended before the manager is told, so its callback finds no resize running.
  resize_.running = false;
  UpdateCursor();
  Report(event, &C3PaneZoneManager::OnButtonUp);
}

void C3PaneZoneWnd::OnPointerMove(const PointerEvent& event) {
  // A running resize takes the movement for itself, and hovering over an edge is not reported
  // either.
  if (resize_.running) {
    UpdateCursor();
    ApplyResize(event.point);
  } else if (!HoverResize(event.point)) {
    Report(event, &C3PaneZoneManager::OnPointerMove);
  }
}

void C3PaneZoneWnd::OnContextButtonUp(const PointerEvent& event) {
  Report(event, &C3PaneZoneManager::OnContextButtonUp);
}

// The result of the hit test does not matter: a point outside the zones is reported too, with a
// position that names no zone. The modifiers are stored first, so the callback can read them.
void C3PaneZoneWnd::Report(const PointerEvent& event, PointerCallback callback) {
  if (!manager_) return;
  manager_->drag_info_ = event.modifiers;
  C3PaneZonePosition position;
  HitTest(event.point, position, false);
  (manager_->*callback)(event.point, position);
}

bool C3PaneZoneWnd::OnDrag(const DragEvent& event) {
  if (!manager_) return false;
  C3PaneZonePosition target;
  HitTest(event.point, target, false);
  return manager_->HandleDrag(event, target);
}
