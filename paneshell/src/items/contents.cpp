#include "paneshell/contents.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>

#include "corekit/process_slot.h"
#include "items/look.h"
#include "paneshell/images.h"
#include "paneshell/popup_list.h"
#include "paneshell/zone_wnd.h"

using namespace tq;
using namespace tq::widgets;

namespace {

constexpr Size kInitialSize{94, 22};
constexpr char kEllipsis[] = "...";

// Among the content images.
constexpr int32_t kButtonImage = 6;
constexpr int32_t kPressedButtonImage = 7;

constexpr int32_t kListHeight = 99;
constexpr int32_t kIndentation = 16;

TQProcessSlot<C3PanePopupSelector> process_open_list;

// The whole text, or else its longest beginning that fits with an ellipsis.
std::string Shorten(std::string_view text, const Font& font, int32_t width) {
  const auto fits = [&](std::string_view candidate) { return MeasureText(candidate, font).width <= width; };
  const auto cut = [&](size_t length) { return std::string(text.substr(0, length)) + kEllipsis; };
  if (text.empty() || fits(text)) return std::string(text);
  size_t kept = 0;
  for (size_t too_long = text.size(); kept + 1 < too_long;) {
    const size_t middle = (kept + too_long) / 2;
    (fits(cut(middle)) ? kept : too_long) = middle;
  }
  return cut(kept);
}

}  // namespace

C3PaneTextItem::C3PaneTextItem(const TQString& text, C3PaneObject object, C3PaneImageKind image_kind)
    : C3PaneBlockPart(kPaneContentSlot, kInitialSize, true), text_(text), object_(object) {
  SetImageKind(image_kind);
}

void C3PaneTextItem::SetImageKind(C3PaneImageKind kind) {
  image_kind_ = kind < C3PaneImageKind::Text || kind > C3PaneImageKind::Other ? C3PaneImageKind::Other : kind;
}

void C3PaneTextItem::DrawContents(C3PaneCanvas& canvas, const C3PaneRect&) const {
  if (!IsShown()) return;
  const Rect& rect = GetRect();
  const auto get_top = [&](int32_t height) { return rect.top + kPadding + GetCentringOffset(height, GetLineHeight()); };
  DrawFrame(canvas, rect.Grown(kOverhang), kCornerRadius);
  if (shows_image_) {
    canvas.DrawImage({rect.left + kPadding, get_top(kImageSize)}, kPaneContentImages, C3PaneGetImage(image_kind_));
  }
  DrawText(canvas, {rect.left + GetTextOffset(), get_top(MeasureText().height)}, rect.right - kPadding, !enabled_);
}

void C3PaneTextItem::Place(C3PanePoint point, Pass) {
  SetRect(Rect::At(point, {WidthRef(), Measure(point).GetHeight()}));
}

C3PaneRect C3PaneTextItem::Measure(C3PanePoint point) const {
  return Rect::At(point, {GetTextOffset() + MeasureText().width + kPadding, GetLineHeight() + 2 * kPadding});
}

bool C3PaneTextItem::HitTest(C3PanePoint point, C3PaneZonePosition& position) const {
  return enabled_ && C3PaneBlockPart::HitTest(point, position);
}

int32_t& C3PaneTextItem::WidthRef() {
  C3PaneZone* zone = GetZone();
  return zone && zone->IsVertical() ? zone->GetColumnSize().width : C3PaneBlockPart::WidthRef();
}

int32_t C3PaneTextItem::GetLineHeight() const { return std::max(MeasureText().height, kImageSize); }

C3PaneSize C3PaneTextItem::MeasureText() const { return widgets::MeasureText(text_.View(), GetFont()); }

void C3PaneTextItem::DrawText(C3PaneCanvas& canvas, C3PanePoint point, int32_t right, bool greyed) const {
  const Font font = GetFont();
  const std::string shown = Shorten(text_.View(), font, right - point.x);
  if (shown.empty()) return;
  if (greyed) canvas.DrawText(point + Point{1, 1}, shown, font, ThemeColor::Paper);
  canvas.DrawText(point, shown, font, greyed ? ThemeColor::FaintText : style_.highlight);
}

void C3PaneTextItem::DrawFrame(C3PaneCanvas& canvas, const C3PaneRect& rect, int32_t radius) const {
  Pen pen = style_.frame;
  if (pen.color == Pen().color && GetBlock() && GetBlock()->IsShown()) pen.color = ThemeColor::Accent;
  canvas.Outline(rect, pen, radius);
}

Font C3PaneTextItem::GetFont() const { return GetWindow() ? GetWindow()->GetFont() : Font(); }

int32_t C3PaneTextItem::GetTextOffset() const { return kPadding + kImageSize + (shows_image_ ? kPadding : 0); }

C3PaneChoiceItem::C3PaneChoiceItem(C3PaneObject object, std::vector<TQString> entries)
    : C3PaneTextItem({}, object, C3PaneImageKind::Other), entries_(std::move(entries)) {}

C3PaneChoiceItem::~C3PaneChoiceItem() {
  if (open_list_) open_list_->Close();
}

void C3PaneChoiceItem::Press(C3PanePoint point) {
  if (IsEnabled() && GetButtonRect().Contains(point) && !process_open_list.Get()) RunList();
}

void C3PaneChoiceItem::RunList() {
  // Not the member, which may be gone before the list is.
  int32_t selection = selection_;
  C3PanePopupSelector selector(selection);
  if (!selector.Create(GetWindow())) return;
  selector.Place(Rect::At({GetRect().left - 1, GetRect().bottom}, {GetRect().GetWidth(), kListHeight}));
  for (int32_t index = 0; const TQString& entry : entries_) selector.AddEntry(entry, index++ == selection_);

  const std::weak_ptr<C3PaneItem> self = Watch();
  open_list_ = &selector;
  process_open_list.Set(&selector);
  Repaint();
  selector.Run();
  process_open_list.Set(nullptr);
  if (self.expired()) return;
  open_list_ = nullptr;
  Repaint();
  Select(selection);
}

void C3PaneChoiceItem::Select(int32_t index) {
  selection_ = index;
  if (index < 0 || index >= std::ssize(entries_)) return;
  SetText(entries_[static_cast<size_t>(index)]);
  PlaceAgain();
  if (C3PaneZoneWnd* window = GetWindow()) window->OnChoiceSelected(*this);
}

void C3PaneChoiceItem::DrawContents(C3PaneCanvas& canvas, const C3PaneRect&) const {
  const Rect button = GetButtonRect();
  DrawText(canvas, GetRect().GetOrigin() + Point{kPadding, 1}, button.left - kPadding);
  canvas.DrawImage(button.GetOrigin(), kPaneContentImages, open_list_ ? kPressedButtonImage : kButtonImage);
  DrawFrame(canvas, GetRect(), kCornerRadius);
}

C3PaneRect C3PaneChoiceItem::Measure(C3PanePoint point) const {
  return Rect::At(point, {MeasureText().width + 2 * kPadding + kImageSize + 1, GetLineHeight() + 1});
}

C3PaneRect C3PaneChoiceItem::GetButtonRect() const {
  const int32_t top = GetRect().top + 1 + GetCentringOffset(kImageSize, GetLineHeight());
  return Rect::At({GetRect().right - 1 - kImageSize, top}, {kImageSize, kImageSize});
}

void C3PaneLevelItem::DrawContents(C3PaneCanvas& canvas, const C3PaneRect&) const {
  DrawFrame(canvas, GetRect(), 0);
  DrawText(canvas, GetRect().GetOrigin() + Point{kPadding + level_ * kIndentation, kPadding},
           GetRect().right - kPadding);
}

C3PaneRect C3PaneLevelItem::Measure(C3PanePoint point) const {
  const Size text = MeasureText();
  return Rect::At(point, {level_ * kIndentation + text.width + 2 * kPadding, text.height + 2 * kPadding});
}
