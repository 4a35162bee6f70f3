#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "corekit/string.h"
#include "paneshell/list.h"
#include "paneshell/zone_position.h"
#include "widgetkit/input.h"

class C3PaneShell;

// What the host says about one of its objects, so that a block can be made for it.
struct C3PaneBlockDescription {
  TQString text;
  C3PaneObject object = 0;
  C3PaneImageKind image_kind = C3PaneImageKind::Other;
  int32_t flag = 0;
};

// The keys that were held at the last pointer or drag event.
using C3PaneDragInfo = tq::widgets::Modifiers;

// Ties zone windows together, without owning them, and keeps their focus. A host derives from it: the callbacks say
// what the user did, and the host answers with the operations on positions.
class TQ_EXPORT C3PaneZoneManager : public C3PaneList {
 public:
  using Position = C3PaneZonePosition;

  // The owner may be null.
  explicit C3PaneZoneManager(C3PaneShell* owner);
  ~C3PaneZoneManager() override;

  // Tells the owner. The window leaves any manager that it had.
  void AddWindow(C3PaneZoneWnd* window, const TQClassRecord* inner_view_class = nullptr);
  std::vector<C3PaneZoneWnd*> GetWindows() const;
  // Null when there is none.
  C3PaneZoneWnd* FindWindow(int32_t number) const;
  C3PaneShell* GetOwner() const { return owner_; }

  // Null for none. The position also becomes the source position.
  void SetFocus(C3PaneItem* item);
  C3PaneItem* GetFocusItem() const { return focus_item_.lock().get(); }
  const Position& GetFocusPosition() const { return focus_; }

  // Of the last drag or command. A host that starts a drag of its own sets the source.
  const Position& GetSourcePosition() const { return source_; }
  void SetSourcePosition(const Position& position);
  const Position& GetTargetPosition() const { return target_; }
  // Whether what is being dragged is a block.
  bool IsInternalDrag() const { return internal_drag_; }
  C3PaneDragInfo GetDragInfo() const { return drag_info_; }

  // Operations on positions. They fail, changing nothing, when a position does not resolve. A target that names only a
  // window stands for its first zone. Refresh the zones afterwards.

  // To before the block at the target. Beware: a target without an index does nothing.
  virtual bool MoveToPosition(const Position& from, const Position& to);
  // Makes a block from the host's description of the object.
  virtual bool DropOutsideObject(const Position& from, const Position& to);
  virtual bool DeleteAt(const Position& position);
  virtual bool SwapBlocks(const Position& a, const Position& b);
  virtual bool ConvertToPosition(const Position& from, const Position& to);
  virtual bool ToggleSlot(const Position& position);

  // For slot 0 these two exchange the states of the two blocks, and the target block takes the focus. The first also
  // hides the slot item on one block and shows it on the other.
  static bool MoveSlot(const Position& from, const Position& to);
  static bool CopySlotState(const Position& from, const Position& to);
  static bool ShowSlotAt(const Position& position);
  static bool HideSlotAt(const Position& position);
  static bool IsSlotVisibleAt(const Position& position);
  bool IsFocusSlotVisible(int32_t slot, Position& focus) const;
  // Acts from the window as a whole, with that slot, on the focus.
  bool ActOnFocus(int32_t slot);

  // Callbacks for the pointer.

  virtual void OnDoubleClick(C3PanePoint, const Position&) {}
  // Only on a block. The arrow keys call it too.
  virtual void OnButtonDown(C3PanePoint, const Position&) {}
  virtual void OnButtonUp(C3PanePoint, const Position&) {}
  virtual void OnPointerMove(C3PanePoint, const Position&) {}
  virtual void OnContextButtonDown(C3PanePoint, const Position&) {}
  virtual void OnContextButtonUp(C3PanePoint, const Position&) {}

  virtual void DrawAll(C3PaneCanvas& canvas);

  // Callbacks for a drag over a zone window or the shell's tree. They answer whether a drop would be taken, or was;
  // OnDragOver has the last word before one. The source is empty for what comes from another manager's windows or
  // from another process.

  virtual bool OnDragEnter(const Position& /*source*/, const Position& /*target*/) { return false; }
  virtual void OnDragLeave(const Position& /*source*/, const Position& /*target*/) {}
  virtual bool OnDragOver(const Position& /*source*/, const Position& /*target*/) { return false; }
  virtual bool OnDrop(const Position& source, const Position& target) { return Act(source, target); }
  // For a drop, and for the Delete key, whose target is the outside object that is current.
  virtual bool Act(const Position& /*source*/, const Position& /*target*/) { return false; }

  // DropOutsideObject asks the second about an outside object's position, and the first about any other.
  virtual void DescribeObject(C3PaneObject, C3PaneBlockDescription&) {}
  virtual void DescribeIndex(int32_t index, C3PaneBlockDescription& description) = 0;

  // The arrows along the zone of the focus move the focus, and those across it are redirected to do the same.
  virtual bool OnCommand(C3PaneCommand command);
  virtual bool RedirectCommand(C3PaneCommand command);

  // The number that a slot item shows, or -1.
  virtual int32_t SlotNumber(int32_t /*zone_number*/, C3PaneObject, int32_t /*slot*/) { return kPaneNone; }

 private:
  friend class C3PaneShell;
  friend class C3PaneZone;
  friend class C3PaneZoneWnd;

  void RemoveWindow(C3PaneZoneWnd& window);
  void MoveFocusItem(C3PaneItem* item);
  void RefindFocus(const C3PaneZone& changed);
  bool StepFocus(const C3PaneZone& zone, int32_t step);
  bool ActFrom(const Position& source, const Position& target);
  bool HandleDrag(const tq::widgets::DragEvent& event, const Position& target);

  C3PaneShell* owner_ = nullptr;
  bool internal_drag_ = true;
  bool layout_allowed_ = true;
  Position focus_;
  Position source_;
  Position target_;
  C3PaneDragInfo drag_info_;
  std::weak_ptr<C3PaneItem> focus_item_;
};
