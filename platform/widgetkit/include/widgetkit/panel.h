#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "os/export.h"
#include "widgetkit/canvas.h"
#include "widgetkit/control.h"
#include "widgetkit/input.h"
#include "widgetkit/window.h"

namespace tq::widgets {

class Frame;
class PanelPeer;
enum class PanelAspect;

// A rectangle of a frame that paints itself, takes input, and holds controls and further panels wherever it puts them.
//
// A panel owns its controls but not its children, and any panel may be destroyed first; only, none may be destroyed
// from within one of its own handlers.
class TQ_EXPORT Panel : public Window {
 public:
  struct PlacedControl {
    std::unique_ptr<Control> control;
    Rect rect;
  };

  Panel();
  ~Panel() override;

  // Puts it on top of the container's other children, or nowhere.
  void MoveInto(Panel* container);
  Panel* GetContainer() const { return container_; }
  const std::vector<Panel*>& GetChildren() const { return children_; }
  // Visits this panel and all those within it, containers first.
  void ForEachPanel(const std::function<void(Panel&)>& visit);

  // Null when it is in none.
  Frame* GetFrame() const;
  // Whether it is in a frame that is open.
  bool IsOpen() const;

  // Within its container.
  const Rect& GetRect() const { return rect_; }
  void SetRect(const Rect& rect);

  bool IsVisible() const { return visible_; }
  void SetVisible(bool visible);

  // Its controls use it too.
  const Font& GetFont() const { return font_; }
  void SetFont(Font font);

  Cursor GetCursor() const { return cursor_; }
  void SetCursor(Cursor cursor) { cursor_ = cursor; }
  // Until it next moves.
  void HidePointer();

  // F1 shows the topic of the panel that has the keyboard, or else of the nearest container that has one. 0 is none.
  uint32_t GetHelpId() const { return help_id_; }
  void SetHelpId(uint32_t help_id) { help_id_ = help_id; }

  // Whether a click or the Tab key gives it the keyboard.
  bool IsFocusable() const { return focusable_; }
  void SetFocusable(bool focusable);

  // What a panel paints may be larger than the panel. Painting and pointer events use the coordinates of that content,
  // and a scrollable panel has scroll bars while it needs them. Controls and children do not scroll.
  bool IsScrollable() const { return scrollable_; }
  void SetScrollable(bool scrollable);
  Size GetExtent() const { return extent_; }
  int32_t GetScrollStep() const { return scroll_step_; }
  void SetExtent(Size extent, int32_t scroll_step);
  // The part of the content that is in sight.
  Rect GetView() const;
  // Scrolls as little as will bring this part into sight.
  void Reveal(const Rect& part);
  // From the content's coordinates to those of the frame's client area.
  Point ToFrame(Point point) const { return GetOriginInFrame() + point - scroll_; }

  // OnPaint follows later.
  void Repaint() { Repaint(GetView()); }
  void Repaint(const Rect& part);

  const std::vector<PlacedControl>& GetPlacedControls() const { return placed_controls_; }
  // Empty for a control of another window.
  Rect GetControlRect(const Control& control) const;

 protected:
  // For a member's initialiser: TreeView& tree_ = AddControl<TreeView>(kTree);
  template <class T>
  T& AddControl(ControlId id) {
    return static_cast<T&>(*placed_controls_.emplace_back(PlacedControl{std::make_unique<T>(*this, id), {}}).control);
  }
  void PlaceControl(const Control& control, const Rect& rect);

  // While a press is handled: a drag starts if the pointer moves away before the release, which is then not reported.
  // A picture of that part of the content follows the pointer.
  void OfferDrag(DragFormat format, const Rect& part);

  virtual void OnPaint(Canvas&, const Rect& /*clip*/) {}
  // The size of the view has changed.
  virtual void OnResize() {}
  // From a press to its release, all pointer events go to the panel that was pressed.
  virtual void OnPointer(const PointerEvent&) {}
  // True leaves the pointer, at this point of the view, to whatever lies beneath.
  virtual bool IsTransparentAt(Point) const { return false; }
  // Whether a drop here would be taken, or was.
  virtual bool OnDrag(const DragEvent&) { return false; }
  // What these two answer false to goes on to the container.
  virtual bool OnKey(const KeyEvent&) { return false; }
  virtual bool OnEvent(const Event&) { return false; }
  // The frame is waiting for the user: a moment to bring tools up to date.
  virtual void OnIdle() {}

 private:
  friend class Frame;
  friend class ToolBar;
  friend class UserInput;

  void Deliver(const Event& event) final;

  void Show(PanelAspect aspect);
  void Mirror(std::unique_ptr<PanelPeer> peer);
  void DropPeers();
  void ScrollTo(Point origin);
  Point GetOriginInFrame() const;
  Point FromFrame(Point point) const { return point - ToFrame({}); }
  Panel& FindPanelAt(Point point);

  Panel* container_ = nullptr;
  std::vector<Panel*> children_;
  std::vector<PlacedControl> placed_controls_;
  Rect rect_;
  Font font_;
  Cursor cursor_ = Cursor::Arrow;
  uint32_t help_id_ = 0;
  bool visible_ = true;
  bool focusable_ = false;
  bool scrollable_ = false;
  Size extent_;
  int32_t scroll_step_ = 1;
  Point scroll_;
  Size bar_room_;  // what the scroll bars take from the view
  std::unique_ptr<PanelPeer> panel_peer_;
};

}  // namespace tq::widgets
