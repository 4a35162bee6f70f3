#include "paneshell/item.h"

#include <algorithm>

#include "items/look.h"
#include "paneshell/zone_manager.h"
#include "paneshell/zone_wnd.h"

using namespace tq::widgets;

void C3PaneItem::Draw(C3PaneCanvas& canvas, const C3PaneRect& clip) const {
  if (rect_.IsEmpty() || !rect_.Grown(tq::kOverhang).Meets(clip)) return;
  if (IsShown()) canvas.Fill(rect_, GetBackground(), tq::kCornerRadius);
  DrawContents(canvas, clip);
  if (focus_frame_ && HasFocus()) canvas.Outline(rect_.Grown(1), {.color = ThemeColor::Accent}, tq::kCornerRadius);
}

void C3PaneItem::Place(C3PanePoint point, Pass) { rect_ = Measure(point); }

void C3PaneItem::PlaceAgain() {
  Repaint();
  const Point origin = rect_.GetOrigin();
  Place(origin, Pass::Measuring);
  Place(origin, Pass::Placing);
  Repaint();
}

void C3PaneItem::SetFocus(bool on) {
  if (C3PaneZoneManager* manager = GetManager()) manager->SetFocus(on ? this : nullptr);
}

void C3PaneItem::SetWidth(int32_t width) {
  WidthRef() = std::clamp(width, kMinWidth, kMaxWidth);
  C3PaneZoneWnd* window = GetWindow();
  if (window && window->IsLayoutAllowed()) window->RequestLayout();
}

bool C3PaneItem::HasFocus() const {
  const C3PaneZoneManager* manager = GetManager();
  return manager && manager->GetFocusItem() == this;
}

void C3PaneItem::Repaint() const {
  if (C3PaneZoneWnd* window = GetWindow()) window->Repaint(rect_.Grown(tq::kOverhang));
}

C3PaneZoneManager* C3PaneItem::GetManager() const {
  const C3PaneZoneWnd* window = GetWindow();
  return window ? window->GetManager() : nullptr;
}

C3PaneZoneWnd* C3PaneBlockPart::GetWindow() const { return block_ ? block_->GetWindow() : nullptr; }

C3PaneZone* C3PaneBlockPart::GetZone() const { return block_ ? block_->GetZone() : nullptr; }

void C3PaneBlockPart::FillPosition(C3PaneZonePosition& position) const {
  if (block_) block_->FillPosition(position);
  position.slot = slot_;
}

bool C3PaneBlockPart::HitTest(C3PanePoint point, C3PaneZonePosition& position) const {
  if (!IsShown() || !HitRect(point)) return false;
  position.slot = slot_;
  return true;
}

// A block without a frame is all content, and its highlight would not be seen under a content of plain paper.
C3PaneColor C3PaneBlockPart::GetBackground() const {
  return block_ && block_->IsShown() ? ThemeColor::Selection : ThemeColor::Paper;
}
