// What a zone manager does to the blocks at positions.

#include <memory>

#include "paneshell/zone_manager.h"
#include "paneshell/zone_wnd.h"

namespace {

C3PaneZone* GetTargetZone(const C3PaneZonePosition& position) {
  if (position.zone_number != kPaneNone) return position.GetZone();
  const C3PaneZoneWnd* window = position.GetWindow();
  return window && !window->GetZones().empty() ? window->GetZones().front() : nullptr;
}

std::unique_ptr<C3PaneTextItem> MakeContent(C3PaneKind kind, const C3PaneBlockDescription& description) {
  switch (kind) {
    case C3PaneKind::Text:
      return std::make_unique<C3PaneTextItem>(description.text, description.object, description.image_kind);
    case C3PaneKind::Choice:
      return std::make_unique<C3PaneChoiceItem>(description.object);
    case C3PaneKind::Level:
      return std::make_unique<C3PaneLevelItem>(description.text, description.object, 0);
  }
  return nullptr;
}

bool SetSlotVisibleAt(const C3PaneZonePosition& position, int32_t slot, bool visible) {
  C3PaneZone* zone = position.GetZone();
  return zone && zone->SetSlotVisible(visible, position.index, slot);
}

}  // namespace

bool C3PaneZoneManager::MoveToPosition(const Position& from, const Position& to) {
  C3PaneZone* source = from.GetZone();
  C3PaneZone* target = GetTargetZone(to);
  const bool moves_forward = source == target && from.index < to.index;
  return source && source->MoveBlock(from.index, target, moves_forward ? to.index - 1 : to.index);
}

bool C3PaneZoneManager::DropOutsideObject(const Position& from, const Position& to) {
  C3PaneZone* zone = GetTargetZone(to);
  if (!zone) return false;
  C3PaneBlockDescription description;
  if (from.IsOutsideObject()) {
    DescribeIndex(from.index, description);
  } else {
    DescribeObject(from.object, description);
  }
  std::unique_ptr<C3PaneTextItem> content = MakeContent(zone->GetKind(), description);
  if (!content) return false;

  auto* block = new C3PaneBlock(zone, std::move(content));
  block->SetHostFlag(description.flag);
  if (zone->InsertBlock(block, to.index)) return true;
  delete block;
  return false;
}

bool C3PaneZoneManager::DeleteAt(const Position& position) {
  C3PaneZone* zone = position.GetZone();
  return zone && zone->RemoveBlock(position.index, true, true);
}

bool C3PaneZoneManager::SwapBlocks(const Position& a, const Position& b) {
  C3PaneBlock* first = a.GetBlock();
  C3PaneBlock* second = b.GetBlock();
  if (!first || !second) return false;
  b.GetZone()->PutBlock(first, b.index);
  a.GetZone()->PutBlock(second, a.index);
  // The position of the focus follows its item.
  if (const C3PaneItem* focus = GetFocusItem()) focus->FillPosition(focus_);
  return true;
}

bool C3PaneZoneManager::ConvertToPosition(const Position& from, const Position& to) {
  const C3PaneBlock* block = from.GetBlock();
  C3PaneZone* zone = GetTargetZone(to);
  return block && zone && zone->ConvertBlock(*block, to.index);
}

bool C3PaneZoneManager::ToggleSlot(const Position& position) {
  C3PaneSlotItem* item = position.GetSlotItem();
  if (item) item->SetState(!item->GetState());
  return item != nullptr;
}

bool C3PaneZoneManager::MoveSlot(const Position& from, const Position& to) {
  return to.GetBlock() && HideSlotAt(from) && SetSlotVisibleAt(to, from.slot, true) && CopySlotState(from, to);
}

bool C3PaneZoneManager::CopySlotState(const Position& from, const Position& to) {
  C3PaneSlotItem* item = from.GetSlotItem();
  C3PaneBlock* target = to.GetBlock();
  if (!item || !target) return false;
  if (from.slot == 0) {
    C3PaneSlotItem& other = *target->GetSlotItem(0);
    const bool state = item->GetState();
    item->SetState(other.GetState());
    other.SetState(state);
  }
  target->SetFocus(true);
  return true;
}

bool C3PaneZoneManager::ShowSlotAt(const Position& position) { return SetSlotVisibleAt(position, position.slot, true); }

bool C3PaneZoneManager::HideSlotAt(const Position& position) {
  return SetSlotVisibleAt(position, position.slot, false);
}

bool C3PaneZoneManager::IsSlotVisibleAt(const Position& position) {
  const C3PaneSlotItem* item = position.GetSlotItem();
  return item && item->IsVisible();
}

bool C3PaneZoneManager::IsFocusSlotVisible(int32_t slot, Position& focus) const {
  focus = focus_;
  Position on_slot = focus_;
  on_slot.slot = slot;
  return IsSlotVisibleAt(on_slot);
}
