#pragma once

#include <cstdint>
#include <memory>

#include "corekit/first.h"
#include "paneshell/zone_position.h"

class C3PaneZoneManager;

// Whatever a zone window draws: a block, its content, or one of its slot items. Rectangles are in the coordinates of
// the window's content.
class TQ_EXPORT C3PaneItem : public TQFirst {
 public:
  // A layout first measures every block, and then places it.
  enum class Pass { Measuring, Placing };

  static constexpr int32_t kMinWidth = 16;
  static constexpr int32_t kMaxWidth = 1600;

  C3PaneItem(const C3PaneItem&) = delete;
  C3PaneItem& operator=(const C3PaneItem&) = delete;

  // The background, the contents and the focus frame.
  virtual void Draw(C3PaneCanvas& canvas, const C3PaneRect& clip) const;
  virtual void DrawContents(C3PaneCanvas& canvas, const C3PaneRect& clip) const = 0;
  virtual void Place(C3PanePoint point, Pass pass);
  // Takes the size that it now needs, where it is, and repaints.
  virtual void PlaceAgain();
  // Off leaves nothing with the focus.
  virtual void SetFocus(bool on);
  // Null while it is in none.
  virtual C3PaneZoneWnd* GetWindow() const = 0;
  virtual void FillPosition(C3PaneZonePosition& position) const = 0;
  virtual void SetShown(bool shown) { shown_ = shown; }
  // It shows at the next layout.
  virtual void SetSize(C3PaneSize size) { size_ = size; }
  virtual bool IsShown() const { return shown_; }
  virtual bool HitRect(C3PanePoint point) const { return rect_.Contains(point); }
  // The rectangle that it would have at that point.
  virtual C3PaneRect Measure(C3PanePoint point) const { return C3PaneRect::At(point, size_); }
  // On a hit, writes to the position what the item knows of it.
  virtual bool HitTest(C3PanePoint point, C3PaneZonePosition& position) const = 0;
  virtual int32_t& WidthRef() { return size_.width; }
  // Within the limits above. The window lays out again.
  virtual void SetWidth(int32_t width);

  const C3PaneRect& GetRect() const { return rect_; }
  C3PaneSize GetSize() const { return size_; }
  bool HasFocus() const;
  void Repaint() const;

  // For whoever has to notice that the item has been deleted.
  std::weak_ptr<C3PaneItem> Watch() const { return self_; }

 protected:
  C3PaneItem(C3PaneSize size, bool shown, bool focus_frame) : size_(size), shown_(shown), focus_frame_(focus_frame) {}

  virtual C3PaneColor GetBackground() const = 0;

  void SetRect(const C3PaneRect& rect) { rect_ = rect; }
  C3PaneZoneManager* GetManager() const;

 private:
  const std::shared_ptr<C3PaneItem> self_{this, [](C3PaneItem*) {}};
  C3PaneRect rect_;
  C3PaneSize size_;
  bool shown_;
  bool focus_frame_;
};

// An item within a block, which owns it.
class TQ_EXPORT C3PaneBlockPart : public C3PaneItem {
 public:
  C3PaneZoneWnd* GetWindow() const override;
  void FillPosition(C3PaneZonePosition& position) const override;
  bool HitTest(C3PanePoint point, C3PaneZonePosition& position) const override;

  // Null until a block has been made of it.
  C3PaneBlock* GetBlock() const { return block_; }
  // Null while it is in none.
  C3PaneZone* GetZone() const;
  int32_t GetSlot() const { return slot_; }

 protected:
  C3PaneBlockPart(int32_t slot, C3PaneSize size, bool shown)
      : C3PaneItem(size, shown, C3PaneIsSlot(slot)), slot_(slot) {}

  C3PaneColor GetBackground() const override;

 private:
  friend class C3PaneBlock;

  C3PaneBlock* block_ = nullptr;
  int32_t slot_;
};
