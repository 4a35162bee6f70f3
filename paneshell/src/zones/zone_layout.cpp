// Where a zone's blocks go, and which of them lies at a point.

#include "paneshell/zone.h"
#include "paneshell/zone_wnd.h"

using namespace tq::widgets;

namespace {

constexpr int32_t kMargin = 4;
// Neighbours share a line of pixels.
constexpr int32_t kOverlap = 1;
// What is dropped this near to the end of a block goes after it.
constexpr int32_t kTail = 4;

// One of the two directions, so that rows and columns share their code.
struct Axis {
  // Pointers to members, so that point.*coordinate reads x or y depending on the axis.
  int32_t Point::*coordinate;
  int32_t Rect::*start;
  int32_t Rect::*end;

  int32_t GetExtent(const Rect& rect) const { return rect.*end - rect.*start; }
  // Both ends count as inside, so a point on the line that two neighbours share lies in both.
  bool Spans(const Rect& rect, Point point) const {
    return point.*coordinate >= rect.*start && point.*coordinate <= rect.*end;
  }
};

constexpr Axis GetAxis(bool vertical) {
  return vertical ? Axis{&Point::y, &Rect::top, &Rect::bottom} : Axis{&Point::x, &Rect::left, &Rect::right};
}

}  // namespace

bool C3PaneZone::IsLayoutAllowed() const { return window_ && window_->IsLayoutAllowed(); }

// Runs in two passes: MeasureBlocks finds where the blocks go, then the loop places them there for
// good and gathers their area. The area is emptied before the view is asked for, so a closed
// window leaves the zone without one.
void C3PaneZone::Layout(C3PanePoint origin) {
  if (!IsLayoutAllowed()) return;
  const int32_t margin = margin_ ? kMargin : 0;
  const Point start = origin + Point{margin, margin};
  area_ = Rect::At(start, {});
  const std::optional<Rect> view = window_->GetVisibleArea();
  if (!view) return;

  // The margin is lost at both ends: a view of 300 with a margin of 4 leaves 292 for the blocks.
  MeasureBlocks(start, GetAxis(IsVertical()).GetExtent(*view) - 2 * margin);
  for (C3PaneBlock* block : GetBlocks()) {
    block->Place(block->GetRect().GetOrigin(), C3PaneItem::Pass::Placing);
    area_ = area_.United(block->GetRect());
  }
  if (!area_.IsEmpty()) area_ = area_.Grown(margin);
}

// Sets the blocks one after another from start and, if the zone wraps, begins a new line when the
// extent would reach limit. With a limit of 100 and blocks of 40 from 0, the first two cover 0 to
// 40 and 39 to 79; the third would end at 118, so it goes back to 0 on the next line.
void C3PaneZone::MeasureBlocks(C3PanePoint start, int32_t limit) {
  const Axis along = GetAxis(IsVertical());
  const Axis across = GetAxis(!IsVertical());
  Point cursor = start;
  Rect taken = Rect::At(start, {});
  for (int32_t index = 0; index < GetSize(); ++index) {
    Rect element = MeasureElement(index, cursor);
    // The first block stays where it is however large it is, since a new line would give it no
    // more room.
    if (attributes_.wrap && index > 0 && along.GetExtent(taken.United(element)) >= limit) {
      cursor.*across.coordinate = element.*across.end - kOverlap;
      cursor.*along.coordinate = taken.*along.start;
      // Measured again, because the first result was for the place at the end of the old line.
      element = MeasureElement(index, cursor);
    }
    taken = taken.United(element);
    cursor.*along.coordinate = element.*along.end - kOverlap;
  }
}

C3PaneRect C3PaneZone::MeasureElement(int32_t index, C3PanePoint point) {
  C3PaneBlock* block = GetBlock(index);
  // An empty slot still takes up room, one pixel high, so that the blocks after it stand clear of
  // it.
  if (!block) return Rect::At(point, {GetPlaceholderWidth(index), 1});
  block->Place(point, C3PaneItem::Pass::Measuring);
  return block->GetRect();
}

int32_t C3PaneZone::GetPlaceholderWidth(int32_t index) const {
  return window_ ? window_->PlaceholderWidth(number_, index) : 0;
}

void C3PaneZone::LayoutWindow() {
  if (IsLayoutAllowed()) window_->Relayout();
}

void C3PaneZone::RefreshZone() {
  if (!IsLayoutAllowed()) return;
  window_->Relayout();
  RenumberBlocks();
}

void C3PaneZone::Draw(C3PaneCanvas& canvas, const C3PaneRect& clip) const {
  for (const C3PaneBlock* block : GetBlocks()) block->Draw(canvas, clip);
}

// Gives the index at which something dropped at the point should go in, from 0 up to GetSize().
// With inner ends at 50 and 99, a drop at 46 gives 0, and one at 47 gives 1, since it falls in the
// tail of the first block.
int32_t C3PaneZone::InsertionIndex(C3PanePoint point) const {
  const Axis axis = GetAxis(IsVertical());
  const int32_t at = point.*axis.coordinate;
  const C3PaneBlock* first = GetBlock(0);
  const C3PaneBlock* last = GetBlock(GetUpperBound());
  if (first && at < first->GetInnerRect().*axis.start) return 0;
  if (last && at > last->GetInnerRect().*axis.end) return GetSize();

  int32_t end = 0;
  for (int32_t index = 0; index < GetSize(); ++index) {
    const C3PaneBlock* block = GetBlock(index);
    // An empty slot has no rectangle, so its end is reckoned from the end before it.
    end = block ? block->GetInnerRect().*axis.end : end + GetPlaceholderWidth(index);
    if (end - kTail >= at) return index;
  }
  return GetSize();
}

// The index and the result answer separate questions. The index depends on the position along the
// zone alone: 0 before its area, GetSize() beyond it, kPaneNone in an empty zone or between
// blocks. The result says whether the point lies within the area across the zone, so an index may
// be set although the result is false.
bool C3PaneZone::HitBlock(C3PanePoint point, int32_t& index) const {
  const Axis along = GetAxis(IsVertical());
  const auto find_index = [&] {
    if (IsEmpty()) return kPaneNone;
    if (!along.Spans(area_, point)) return point.*along.coordinate < area_.*along.start ? 0 : GetSize();
    for (int32_t at = 0; at < GetSize(); ++at) {
      // On a line shared by two blocks the lower index wins.
      if (GetBlock(at) && along.Spans(GetBlock(at)->GetRect(), point)) return at;
    }
    return kPaneNone;
  };
  index = find_index();
  return GetAxis(!IsVertical()).Spans(area_, point);
}

bool C3PaneZone::HitPosition(C3PanePoint point, C3PaneZonePosition& position, bool act) {
  if (!area_.Contains(point)) return false;
  position.zone_number = number_;
  for (const C3PaneBlock* block : GetBlocks()) {
    if (!block->HitTest(point, position)) continue;
    if (act && position.IsOnContent()) block->GetContent().Press(point);
    return true;
  }
  // Inside the zone but on no block, the position names the place for an insertion and the object
  // of the block that would follow.
  position.index = InsertionIndex(point);
  if (const C3PaneBlock* next = GetBlock(position.index)) position.object = next->GetContent().GetObject();
  return true;
}
