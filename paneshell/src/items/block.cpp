#include "paneshell/block.h"

#include <utility>

#include "paneshell/zone_wnd.h"

using namespace tq::widgets;

namespace {

constexpr int32_t kFrameInset = 4;
constexpr int32_t kGap = 2;

// These two have their places whatever the zone says.
constexpr int32_t kSlotAlwaysBeside = 3;
constexpr int32_t kSlotAlwaysUnder = 4;

}  // namespace

C3PaneBlock::C3PaneBlock(C3PaneZone* zone, std::unique_ptr<C3PaneTextItem> content)
    : C3PaneItem({}, true, false), zone_(zone), content_(std::move(content)) {
  content_->block_ = this;
  for (int32_t slot = 0; auto& item : slot_items_) {
    item = std::make_unique<C3PaneSlotItem>(slot++);
    item->block_ = this;
  }
}

void C3PaneBlock::DrawContents(C3PaneCanvas& canvas, const C3PaneRect& clip) const {
  content_->Draw(canvas, clip);
  for (const auto& item : slot_items_) item->Draw(canvas, clip);
}

void C3PaneBlock::Place(C3PanePoint point, Pass pass) {
  const int32_t inset = content_->GetKind() == C3PaneKind::Level ? 0 : kFrameInset;
  const Rect parts = PlaceParts(point + Point{inset, inset}, pass);
  if (pass == Pass::Measuring) return SetRect(parts.Grown(inset));
  inner_rect_ = parts;
}

C3PaneRect C3PaneBlock::PlaceParts(C3PanePoint point, Pass pass) {
  content_->Place(point, pass);
  Rect all = content_->GetRect();
  Point beside{all.right + kGap, point.y};
  Point under{point.x, all.bottom + kGap};
  for (const auto& item : slot_items_) {
    Point& next = GoesUnder(item->GetSlot()) ? under : beside;
    item->Place(next, pass);
    if (item->GetRect().IsEmpty()) continue;
    all = all.United(item->GetRect());
    next.x = item->GetRect().right + kGap;
  }
  return all;
}

bool C3PaneBlock::GoesUnder(int32_t slot) const {
  if (slot == kSlotAlwaysBeside || slot == kSlotAlwaysUnder) return slot == kSlotAlwaysUnder;
  return zone_ && zone_->GetAttributes().GetSlotPlacement() == C3PaneSlotPlacement::Under;
}

C3PaneZoneWnd* C3PaneBlock::GetWindow() const { return zone_ ? zone_->GetWindow() : nullptr; }

void C3PaneBlock::FillPosition(C3PaneZonePosition& position) const {
  position.window = GetWindow();
  position.window_number = position.window ? position.window->GetNumber() : kPaneNone;
  position.zone_number = zone_ ? zone_->GetNumber() : kPaneNone;
  position.object = content_->GetObject();
  position.index = content_->GetIndex();
}

bool C3PaneBlock::IsShown() const {
  return (HasFocus() || content_->HasFocus()) && zone_->GetAttributes().focus_highlight;
}

bool C3PaneBlock::HitTest(C3PanePoint point, C3PaneZonePosition& position) const {
  if (!HitRect(point)) return false;
  position.object = content_->GetObject();
  position.index = content_->GetIndex();
  position.slot = kPaneWholeBlock;
  content_->HitTest(point, position);
  for (const auto& item : slot_items_) item->HitTest(point, position);
  return true;
}

void C3PaneBlock::SetWidth(int32_t width) { content_->SetWidth(WidthRef() + width - GetRect().GetWidth()); }

C3PaneSlotItem* C3PaneBlock::GetSlotItem(int32_t slot) const {
  return C3PaneIsSlot(slot) ? slot_items_[static_cast<size_t>(slot)].get() : nullptr;
}
