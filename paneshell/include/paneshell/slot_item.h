#pragma once

#include <cstdint>

#include "paneshell/item.h"

// A small image beside or under a block's content, with a number if the zone and its manager want one.
class TQ_EXPORT C3PaneSlotItem : public C3PaneBlockPart {
 public:
  // From 0 to 6. It starts invisible.
  explicit C3PaneSlotItem(int32_t slot);

  void DrawContents(C3PaneCanvas& canvas, const C3PaneRect& clip) const override;
  // What the zone's rule makes of IsVisible.
  bool IsShown() const override;
  C3PaneRect Measure(C3PanePoint point) const override;

  // As SetShown left it.
  bool IsVisible() const { return C3PaneBlockPart::IsShown(); }

  bool GetState() const { return state_; }
  // Also gives it the image for that state, and repaints it.
  void SetState(bool on);

  // One of the 36 of the slot images.
  int16_t GetImage() const { return image_; }
  void SetImage(int16_t image) { image_ = image; }

 private:
  void DrawNumber(C3PaneCanvas& canvas) const;

  int16_t image_;
  bool state_ = false;
};
