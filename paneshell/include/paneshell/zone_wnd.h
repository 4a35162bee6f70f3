#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "corekit/string.h"
#include "paneshell/wnd.h"
#include "paneshell/zone.h"

// Shows zones, scrolls over them, and turns what the user does there into calls of its manager. It is the content of a
// right pane. Window, zones and manager may be destroyed in any order, though not from within a callback.
class TQ_EXPORT C3PaneZoneWnd : public C3PaneWnd {
 public:
  // Of the blocks that are dragged out of any zone window.
  static constexpr tq::widgets::DragFormat kZoneFormat = 0x44415A4F;

  // The number is unique within the manager. A shell takes the name as the pane's caption and the value as its place.
  // The parent is for a window that is not a pane's content.
  C3PaneZoneWnd(int32_t number, const TQString& name, int32_t value, Panel* parent, bool owns_zones);
  ~C3PaneZoneWnd() override;

  // Resets the zone's attributes, so set them afterwards. The zone leaves any window that it was in.
  void AddZone(C3PaneZone* zone);
  std::vector<C3PaneZone*> GetZones() const { return zones_.GetElements<C3PaneZone>(); }
  // Null when there is none.
  C3PaneZone* FindZone(int32_t number) const;

  int32_t GetNumber() const { return number_; }
  const TQString& GetName() const { return name_; }
  int32_t GetValue() const { return value_; }
  C3PaneZoneManager* GetManager() const { return manager_; }

  // All that the user can scroll to.
  C3PaneRect GetArea() const { return C3PaneRect::At({}, GetExtent()).United(GetView()); }
  // Nothing unless the frame is open.
  std::optional<C3PaneRect> GetVisibleArea() const;
  void AddScrollBars() { SetScrollable(true); }

  // For all the windows of its manager. Allowing it again lays them out and renumbers their zones.
  void SetLayoutAllowed(bool allowed);
  bool IsLayoutAllowed() const;

  bool IsButtonDown() const { return button_down_; }
  C3PanePoint GetButtonDownPoint() const { return button_down_point_; }

  virtual void Draw(C3PaneCanvas& canvas, const C3PaneRect& clip);
  // Hands it to the manager.
  bool OnCommand(C3PaneCommand command) override;
  void OnInitialUpdate() override { Relayout(); }
  void OnFont(const C3PaneFont&) override { Relayout(); }

  virtual void Relayout() { LayoutZones(); }
  // True anywhere in the area; outside all zones, the position names only the window. `act` is as for HitPosition.
  virtual bool HitTest(C3PanePoint point, C3PaneZonePosition& position, bool act);
  virtual void OnChoiceSelected(C3PaneChoiceItem&) {}

  // The user widens a content by dragging its right edge.
  virtual C3PaneTextItem* FindResizeTarget(C3PanePoint point);
  virtual bool HasResizeTarget() const { return !resize_.target.expired(); }
  virtual bool HoverResize(C3PanePoint point);
  virtual void ApplyResize(C3PanePoint point);
  virtual void OnResized(int32_t /*zone_number*/, int32_t /*index*/) {}

  virtual void RequestLayout() { LayoutZones(); }
  virtual void OnBlockInserted(int32_t /*zone_number*/, int32_t /*index*/, C3PaneBlock&) {}
  // Lays out the first zone alone. A window with several overrides this to say where each goes.
  virtual void LayoutZones();
  // Makes the window scroll as far as its zones reach, and repaints it.
  virtual void UpdateExtent();
  virtual int32_t PlaceholderWidth(int32_t /*zone_number*/, int32_t /*index*/) { return 0; }
  virtual void UpdateCursor();
  // Focuses the item at the point, and makes it the source of a drag. False when there is none.
  virtual bool SelectAt(C3PanePoint point, C3PaneZonePosition& position, bool act);
  virtual void OnContextButtonUp(const tq::widgets::PointerEvent& event);

 protected:
  void OnPaint(C3PaneCanvas& canvas, const C3PaneRect& clip) override;
  void OnResize() override { Relayout(); }
  void OnPointer(const tq::widgets::PointerEvent& event) override;
  bool OnDrag(const tq::widgets::DragEvent& event) override;

 private:
  friend class C3PaneZone;
  friend class C3PaneZoneManager;

  struct Resize {
    std::weak_ptr<C3PaneItem> target;
    int32_t left = 0;  // of the target, when the pointer came to its edge
    int32_t zone_number = kPaneNone;
    int32_t index = kPaneNone;
    bool running = false;
  };

  using PointerCallback = void (C3PaneZoneManager::*)(C3PanePoint, const C3PaneZonePosition&);

  void OnButtonDown(const tq::widgets::PointerEvent& event);
  void OnButtonUp(const tq::widgets::PointerEvent& event);
  void OnPointerMove(const tq::widgets::PointerEvent& event);
  void Report(const tq::widgets::PointerEvent& event, PointerCallback callback);

  int32_t number_;
  TQString name_;
  int32_t value_;
  C3PaneList zones_;
  C3PaneZoneManager* manager_ = nullptr;
  bool button_down_ = false;
  C3PanePoint button_down_point_;
  Resize resize_;
};
