#include "paneshell/slot_item.h"

#include <array>
#include <string>

#include "items/look.h"
#include "paneshell/images.h"
#include "paneshell/zone.h"
#include "paneshell/zone_manager.h"

using namespace tq;
using namespace tq::widgets;

namespace {

constexpr int16_t kOnImage = 9;
constexpr int16_t kOffImage = 11;
constexpr std::array<int16_t, kPaneSlotCount> kInitialImages{kOffImage, 5, 10, 6, 6, 15, 17};

const Font kNumberFont{.face = "Arial", .points = 8};
constexpr int32_t kNumberBottomGap = 2;

}  // namespace

C3PaneSlotItem::C3PaneSlotItem(int32_t slot)
    : C3PaneBlockPart(slot, {kImageSize, kImageSize}, false),
      image_(C3PaneIsSlot(slot) ? kInitialImages[slot] : kOffImage) {}

bool C3PaneSlotItem::IsShown() const {
  const C3PaneSlotRule rule = GetZone() ? GetZone()->GetAttributeSlot(GetSlot()) : C3PaneSlotRule::Hidden;
  return rule == C3PaneSlotRule::Always || (rule == C3PaneSlotRule::IfVisible && IsVisible());
}

C3PaneRect C3PaneSlotItem::Measure(C3PanePoint point) const {
  if (!IsShown()) return {};
  const Size size{GetSize().width + 2 * kPadding, GetSize().height + 2 * kPadding};
  return Rect::At(point + Point{0, GetCentringOffset(size.height, GetBlock()->GetContent().GetLineHeight())}, size);
}

void C3PaneSlotItem::SetState(bool on) {
  state_ = on;
  image_ = on ? kOnImage : kOffImage;
  Repaint();
}

void C3PaneSlotItem::DrawContents(C3PaneCanvas& canvas, const C3PaneRect&) const {
  if (GetRect().IsEmpty() || !IsShown()) return;
  canvas.DrawImage(GetRect().GetOrigin() + Point{kPadding, kPadding}, kPaneSlotImages, image_);
  if (GetManager() && GetZone()->DrawsNumber(GetSlot())) DrawNumber(canvas);
}

void C3PaneSlotItem::DrawNumber(C3PaneCanvas& canvas) const {
  const int32_t number =
      GetManager()->SlotNumber(GetZone()->GetNumber(), GetBlock()->GetContent().GetObject(), GetSlot());
  if (number == kPaneNone) return;
  const std::string text = std::to_string(number);
  const Size size = MeasureText(text, kNumberFont);
  const int32_t left = GetSlot() == 0 ? GetRect().right - kPadding - size.width : GetRect().left + kPadding;
  canvas.DrawText({left, GetRect().bottom - kNumberBottomGap - size.height}, text, kNumberFont, ThemeColor::Text);
}
