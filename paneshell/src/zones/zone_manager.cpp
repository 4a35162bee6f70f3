/*
 * Keeps the focus, the drag source and the drag target for a group of zone windows, and turns keys
 * and drags into callbacks on them. Positions are stored as a window and numbers and looked up
 * when needed, while the focused item is held weakly, so a deleted block leaves no dangling focus.
 * Arrow keys move the focus within its zone and then report a button press, as a click would.
 * Drags use the source position only if this manager was the last in the process to set one.
 */
#include "paneshell/zone_manager.h"

#include <algorithm>
#include <utility>

#include "corekit/process_slot.h"
#include "paneshell/shell.h"
#include "paneshell/zone_wnd.h"

using namespace tq::widgets;

namespace {

// The manager whose source position was set last, and so the one that a drag within the process comes from.
TQProcessSlot<C3PaneZoneManager> process_drag_origin;

struct Arrow {
  Key key;
  C3PaneOrientation orientation;
  int32_t step;
  Key counterpart;  // the same step along the other axis
};

// Each step pairs with the one of the same sign on the other axis, so Left goes with Up and Right
// with Down.
constexpr Arrow kArrows[] = {
    {Key::Left, C3PaneOrientation::Horizontal, -1, Key::Up},
    {Key::Up, C3PaneOrientation::Vertical, -1, Key::Left},
    {Key::Right, C3PaneOrientation::Horizontal, 1, Key::Down},
    {Key::Down, C3PaneOrientation::Vertical, 1, Key::Right},
};

const Arrow* FindArrow(Key key) {
  const Arrow* found = std::ranges::find(kArrows, key, &Arrow::key);
  return found == std::end(kArrows) ? nullptr : found;
}

bool RunsAlong(const Arrow& arrow, const C3PaneZone* zone) {
  return zone && zone->GetAttributes().orientation == arrow.orientation;
}

// A content's focus shows on all of its block.
void RepaintFocus(const C3PaneItem* item) {
  const auto* part = dynamic_cast<const C3PaneBlockPart*>(item);
  if (part && part->GetBlock()) item = part->GetBlock();
  if (item) item->Repaint();
}

}  // namespace

C3PaneZoneManager::C3PaneZoneManager(C3PaneShell* owner) : C3PaneList(false) {
  if (owner) owner->SetManager(this);
}

C3PaneZoneManager::~C3PaneZoneManager() {
  // Otherwise HandleDrag could later compare against the address of a manager that is gone, which
  // a new one may have taken over.
  if (process_drag_origin.Get() == this) process_drag_origin.Set(nullptr);
  if (owner_) owner_->SetManager(nullptr);
  for (C3PaneZoneWnd* window : GetWindows()) window->manager_ = nullptr;
}

void C3PaneZoneManager::AddWindow(C3PaneZoneWnd* window, const TQClassRecord* inner_view_class) {
  if (!window) return;
  // A window has one manager at a time. Adding it again to the same manager moves it to the end of
  // the list.
  if (window->manager_) window->manager_->RemoveWindow(*window);
  Insert(GetSize(), window);
  window->manager_ = this;
  if (owner_) owner_->OnWindowAdded(window, inner_view_class);
}

void C3PaneZoneManager::RemoveWindow(C3PaneZoneWnd& window) {
  // Must come before the loop, which clears focus_.window and with it the condition.
  if (focus_.window == &window) focus_item_.reset();
  // These positions hold plain pointers to the window, which may be in the middle of its
  // destruction.
  for (Position* position : {&focus_, &source_, &target_}) {
    if (position->window == &window) *position = {};
  }
  Take(Find(&window));
  window.manager_ = nullptr;
}

std::vector<C3PaneZoneWnd*> C3PaneZoneManager::GetWindows() const { return GetElements<C3PaneZoneWnd>(); }

C3PaneZoneWnd* C3PaneZoneManager::FindWindow(int32_t number) const {
  const std::vector<C3PaneZoneWnd*> windows = GetWindows();
  const auto found = std::ranges::find(windows, number, &C3PaneZoneWnd::GetNumber);
  return found == windows.end() ? nullptr : *found;
}

void C3PaneZoneManager::DrawAll(C3PaneCanvas& canvas) {
  for (C3PaneZoneWnd* window : GetWindows()) window->Draw(canvas, window->GetArea());
}

// The focused item also becomes the source position. With null the focus is cleared but the source
// stays as it was.
void C3PaneZoneManager::SetFocus(C3PaneItem* item) {
  focus_ = {};
  if (item) {
    item->FillPosition(focus_);
    source_ = focus_;
  }
  MoveFocusItem(item);
}

void C3PaneZoneManager::SetSourcePosition(const Position& position) {
  source_ = position;
  process_drag_origin.Set(this);
}

// The old item is repainted before it is replaced, since afterwards nothing here refers to it.
void C3PaneZoneManager::MoveFocusItem(C3PaneItem* item) {
  RepaintFocus(GetFocusItem());
  focus_item_ = item ? item->Watch() : std::weak_ptr<C3PaneItem>();
  RepaintFocus(item);
}

// Called by a zone after a removal. The focus keeps its index, and so passes to the block that
// moved up, or to the new last one: with the focus at 3 of four blocks, removing that block puts
// it at 2. If there is no block there, or it has no object, the focus is cleared.
void C3PaneZoneManager::RefindFocus(const C3PaneZone& changed) {
  if (focus_.GetZone() != &changed) return;
  focus_.index = std::min(focus_.index, changed.GetUpperBound());
  const C3PaneBlock* block = focus_.GetBlock();
  focus_.object = block ? block->GetContent().GetObject() : kPaneNoObject;
  if (focus_.object == kPaneNoObject) focus_ = {};
  MoveFocusItem(focus_.GetItem());
}

bool C3PaneZoneManager::OnCommand(C3PaneCommand command) {
  if (command == Key::Delete) {
    return ActFrom(focus_, Position::OutsideObject(owner_ ? owner_->GetCurrentObject() : kPaneNoObject));
  }
  const Arrow* arrow = FindArrow(command);
  if (!arrow) return false;
  const C3PaneZone* zone = focus_.GetZone();
  // An arrow along the zone steps the focus; one across it is tried as its counterpart. In a
  // vertical zone Right becomes Down. If Down finds no further block, its own counterpart is
  // Right, which does not run along the zone, so the recursion ends with false.
  return (RunsAlong(*arrow, zone) && StepFocus(*zone, arrow->step)) || RedirectCommand(command);
}

bool C3PaneZoneManager::RedirectCommand(C3PaneCommand command) {
  const Arrow* arrow = FindArrow(command);
  return arrow && RunsAlong(*FindArrow(arrow->counterpart), focus_.GetZone()) && OnCommand(arrow->counterpart);
}

// Skips empty slots and stops at the ends without wrapping round; false means that the focus has
// not moved.
bool C3PaneZoneManager::StepFocus(const C3PaneZone& zone, int32_t step) {
  for (int32_t index = focus_.index + step; index >= 0 && index < zone.GetSize(); index += step) {
    C3PaneBlock* block = zone.GetBlock(index);
    if (!block) continue;
    // Comes before SetFocus, which has the block fill in the focus position.
    block->GetContent().SetIndex(index);
    SetFocus(block);
    source_.point = block->GetRect().GetOrigin();
    zone.GetWindow()->Reveal(block->GetRect());
    OnButtonDown(source_.point, Position(source_));
    return true;
  }
  return false;
}

bool C3PaneZoneManager::ActOnFocus(int32_t slot) {
  return ActFrom({.window_number = Position::kWindowArea, .slot = slot}, focus_);
}

// A callback gets copies, here and below, because whatever moves the focus also changes the members.
bool C3PaneZoneManager::ActFrom(const Position& source, const Position& target) {
  // Kept in the members too, so that they describe the current action while Act runs.
  source_ = source;
  target_ = target;
  return Act(Position(source_), Position(target_));
}

bool C3PaneZoneManager::HandleDrag(const DragEvent& event, const Position& target) {
  target_ = target;
  drag_info_ = event.modifiers;
  internal_drag_ = event.format == C3PaneZoneWnd::kZoneFormat;
  // For any other drag, the source position is left over from something else.
  const bool began_here = event.format != kForeignFormat && process_drag_origin.Get() == this;
  // A drag from elsewhere gets an empty source, so the callbacks cannot mistake an old position
  // for its origin.
  const Position source = began_here ? source_ : Position();
  switch (event.phase) {
    case DragPhase::Start:
    case DragPhase::Enter:
      return OnDragEnter(source, target);
    case DragPhase::Over:
      return OnDragOver(source, target);
    case DragPhase::Drop:
      return OnDrop(source, target);
    case DragPhase::Leave:
      OnDragLeave(source, target);
      break;
  }
  return false;
}
