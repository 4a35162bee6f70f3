#pragma once

#include <array>
#include <cstdint>

#include "paneshell/types.h"

// When the blocks of a zone show one of their slot items.
enum class C3PaneSlotRule : int32_t { Hidden = 0, IfVisible = 1, Always = 2 };

enum class C3PaneOrientation : int32_t { Horizontal = 0, Vertical = 1 };

// Where slot items go, as seen from the content.
enum class C3PaneSlotPlacement : int32_t { Beside = 0, Under = 1, Automatic = 2 };

struct C3PaneAttributeSlot {
  int32_t number;
  C3PaneSlotRule value = C3PaneSlotRule::Hidden;
};

struct C3PaneZoneAttributes {
  // With Automatic resolved: beside in a row, under in a column.
  constexpr C3PaneSlotPlacement GetSlotPlacement() const {
    if (slot_placement != C3PaneSlotPlacement::Automatic) return slot_placement;
    if (orientation == C3PaneOrientation::Horizontal) return C3PaneSlotPlacement::Beside;
    return orientation == C3PaneOrientation::Vertical ? C3PaneSlotPlacement::Under : slot_placement;
  }

  std::array<C3PaneAttributeSlot, kPaneSlotCount> slot_table{{{0}, {1}, {2}, {3}, {4}, {5}, {6}}};
  C3PaneOrientation orientation = C3PaneOrientation::Horizontal;
  C3PaneSlotPlacement slot_placement = C3PaneSlotPlacement::Automatic;
  bool wrap = false;
  bool focus_highlight = true;
};
