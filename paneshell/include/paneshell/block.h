#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "paneshell/contents.h"
#include "paneshell/slot_item.h"

// One element of a zone: a content and seven slot items. Its rectangle includes the inset of its frame.
class TQ_EXPORT C3PaneBlock : public C3PaneItem {
 public:
  // The zone is the one that it is made for, and may be null.
  C3PaneBlock(C3PaneZone* zone, std::unique_ptr<C3PaneTextItem> content);

  void DrawContents(C3PaneCanvas& canvas, const C3PaneRect& clip) const override;
  void Place(C3PanePoint point, Pass pass) override;
  C3PaneZoneWnd* GetWindow() const override;
  void FillPosition(C3PaneZonePosition& position) const override;
  // Whether it is highlighted: it or its content has the focus, in a zone that shows that.
  bool IsShown() const override;
  C3PaneRect Measure(C3PanePoint point) const override { return C3PaneRect::At(point, GetRect().GetSize()); }
  bool HitTest(C3PanePoint point, C3PaneZonePosition& position) const override;
  int32_t& WidthRef() override { return content_->WidthRef(); }
  // The content takes up the difference.
  void SetWidth(int32_t width) override;

  // Null while it is between zones.
  C3PaneZone* GetZone() const { return zone_; }
  C3PaneTextItem& GetContent() const { return *content_; }
  // Null for a number that is no slot's.
  C3PaneSlotItem* GetSlotItem(int32_t slot) const;
  // The content and the slot items that are shown.
  const C3PaneRect& GetInnerRect() const { return inner_rect_; }

  // From the description of the outside object that it was made from.
  int32_t GetHostFlag() const { return host_flag_; }
  void SetHostFlag(int32_t flag) { host_flag_ = flag; }

 private:
  friend class C3PaneZone;

  C3PaneColor GetBackground() const override { return tq::widgets::ThemeColor::Selection; }
  bool GoesUnder(int32_t slot) const;
  C3PaneRect PlaceParts(C3PanePoint point, Pass pass);

  C3PaneZone* zone_;
  std::unique_ptr<C3PaneTextItem> content_;
  std::array<std::unique_ptr<C3PaneSlotItem>, kPaneSlotCount> slot_items_;
  C3PaneRect inner_rect_;
  int32_t host_flag_ = 0;
};
