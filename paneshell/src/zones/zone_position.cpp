/*
 * Resolves a position, step by step from window to zone, block and item, at the time of asking; a
 * step that finds nothing makes the later ones return null.
 */
#include "paneshell/zone_position.h"

#include "paneshell/zone_manager.h"
#include "paneshell/zone_wnd.h"

C3PaneZonePosition C3PaneZonePosition::OutsideObject(C3PaneObject handle, C3PanePoint point) {
  return {.point = point, .window_number = kOutsideObject, .object = handle, .index = static_cast<int32_t>(handle)};
}

C3PaneZoneWnd* C3PaneZonePosition::GetWindow() const {
  // The number decides, not the pointer: if they disagree, the window with that number is sought
  // through the manager of the one pointed to.
  if (!window || window->GetNumber() == window_number) return window;
  return window->GetManager() ? window->GetManager()->FindWindow(window_number) : nullptr;
}

C3PaneZone* C3PaneZonePosition::GetZone() const {
  const C3PaneZoneWnd* found = GetWindow();
  return found ? found->FindZone(zone_number) : nullptr;
}

C3PaneBlock* C3PaneZonePosition::GetBlock() const {
  const C3PaneZone* zone = GetZone();
  return zone ? zone->GetBlock(index) : nullptr;
}

C3PaneSlotItem* C3PaneZonePosition::GetSlotItem() const {
  const C3PaneBlock* block = GetBlock();
  return block ? block->GetSlotItem(slot) : nullptr;
}

C3PaneItem* C3PaneZonePosition::GetItem() const {
  C3PaneBlock* block = GetBlock();
  // A missing block yields null here as well.
  if (!block || slot == kPaneWholeBlock) return block;
  if (slot == kPaneContentSlot) return &block->GetContent();
  return block->GetSlotItem(slot);
}
