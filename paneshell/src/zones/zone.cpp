#include "paneshell/zone.h"

#include <algorithm>

#include "paneshell/zone_manager.h"
#include "paneshell/zone_wnd.h"

C3PaneZone::~C3PaneZone() {
  if (!window_) return;
  window_->zones_.Take(window_->zones_.Find(this));
  window_->Repaint(area_);
}

C3PaneZoneManager* C3PaneZone::GetManager() const { return window_ ? window_->GetManager() : nullptr; }

C3PaneSlotRule C3PaneZone::SetAttributeSlot(int32_t slot, C3PaneSlotRule value) {
  if (!C3PaneIsSlot(slot)) return C3PaneSlotRule::Hidden;
  if ((slot == 0 || slot == 2) && value != C3PaneSlotRule::Hidden) number_flags_[slot] = true;
  return attributes_.slot_table[slot].value = value;
}

C3PaneSlotRule C3PaneZone::GetAttributeSlot(int32_t slot) const {
  return C3PaneIsSlot(slot) ? attributes_.slot_table[slot].value : C3PaneSlotRule::Hidden;
}

const C3PaneAttributeSlot* C3PaneZone::FindAttributeValue(C3PaneSlotRule value) const {
  const auto found = std::ranges::find(attributes_.slot_table, value, &C3PaneAttributeSlot::value);
  return found == attributes_.slot_table.end() ? nullptr : &*found;
}

bool C3PaneZone::HasNoShownSlot() const {
  return !FindAttributeValue(C3PaneSlotRule::IfVisible) && !FindAttributeValue(C3PaneSlotRule::Always);
}

bool C3PaneZone::DrawsNumber(int32_t slot) const { return C3PaneIsSlot(slot) && number_flags_[slot]; }

void C3PaneZone::SetOrientation(C3PaneOrientation orientation) {
  attributes_.orientation = orientation;
  LayoutWindow();
}

void C3PaneZone::SetSlotPlacement(C3PaneSlotPlacement placement) {
  attributes_.slot_placement = placement;
  LayoutWindow();
}

void C3PaneZone::ResetAttributes() {
  attributes_.slot_table = C3PaneZoneAttributes().slot_table;
  attributes_.orientation = C3PaneOrientation::Vertical;
}

int32_t C3PaneZone::Search(C3PaneObject object, int32_t start) const {
  for (int32_t index = start; index >= 0 && index < GetSize(); ++index) {
    const C3PaneBlock* block = GetBlock(index);
    if (block && block->GetContent().GetObject() == object) return index;
  }
  return kPaneNone;
}

void C3PaneZone::FocusFirstBlock(bool on) {
  C3PaneZoneManager* manager = GetManager();
  if (manager && (!on || GetBlock(0))) manager->SetFocus(on ? GetBlock(0) : nullptr);
}

bool C3PaneZone::SetFirstSlotState(int32_t value, int32_t index) {
  const C3PaneBlock* block = GetBlock(index);
  if (block) block->GetSlotItem(0)->SetState(value == 0);
  return block != nullptr;
}

bool C3PaneZone::SetSlotVisible(bool visible, int32_t index, int32_t slot) {
  C3PaneBlock* block = GetBlock(index);
  if (!block || !C3PaneIsSlot(slot)) return false;
  block->GetSlotItem(slot)->SetShown(visible);
  block->PlaceAgain();
  return true;
}

bool C3PaneZone::Restyle(int32_t index, auto change) {
  const C3PaneBlock* block = GetBlock(index);
  if (!block) return false;
  change(block->GetContent().GetStyle());
  block->Repaint();
  return true;
}

bool C3PaneZone::SetBlockTextColor(int32_t index, const C3PaneColor& color) {
  return Restyle(index, [&](C3PaneContentStyle& style) { style.frame.color = color; });
}

bool C3PaneZone::SetBlockBackgroundColor(int32_t index, const C3PaneColor& color) {
  return Restyle(index, [&](C3PaneContentStyle& style) { style.frame.gaps = color; });
}

bool C3PaneZone::SetBlockFormat(int32_t index, tq::widgets::LineStyle format) {
  return Restyle(index, [&](C3PaneContentStyle& style) { style.frame.style = format; });
}

bool C3PaneZone::SetBlockHighlightColor(int32_t index, const C3PaneColor& color) {
  return Restyle(index, [&](C3PaneContentStyle& style) { style.highlight = color; });
}

bool C3PaneZone::ResetBlockColors(int32_t index) {
  return Restyle(index, [](C3PaneContentStyle& style) { style = {}; });
}

std::optional<C3PaneRect> C3PaneZone::GetBlockRect(int32_t index) const {
  const C3PaneBlock* block = GetBlock(index);
  return block ? std::optional(block->GetRect()) : std::nullopt;
}

std::optional<C3PaneRect> C3PaneZone::GetBlockInnerRect(int32_t index) const {
  const C3PaneBlock* block = GetBlock(index);
  return block ? std::optional(block->GetInnerRect()) : std::nullopt;
}

void C3PaneZone::RenumberBlocks() {
  for (int32_t index = 0; index < GetSize(); ++index) {
    if (const C3PaneBlock* block = GetBlock(index)) block->GetContent().SetIndex(index);
  }
}
