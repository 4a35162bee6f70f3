#pragma once

#include <array>
#include <cstdint>

#include "os/export.h"
#include "paneshell/types.h"

class C3PaneBlock;
class C3PaneItem;
class C3PaneSlotItem;
class C3PaneZone;
class C3PaneZoneWnd;

// Where a point, a block or a part of a block is. It names things by number, so it stays safe to use as blocks and
// zones come and go, for as long as its window lives. As constructed, it is empty.
struct TQ_EXPORT C3PaneZonePosition {
  // In place of a window's number.
  static constexpr int32_t kOutsideObject = 0x9000;
  static constexpr int32_t kWindowArea = 0x9001;

  // For one of the host's objects that is in no zone. The handle is both its object and its index.
  static C3PaneZonePosition OutsideObject(C3PaneObject handle, C3PanePoint point = {});

  bool operator==(const C3PaneZonePosition&) const = default;

  bool IsEmpty() const { return window_number == kPaneNone && zone_number == kPaneNone && index == kPaneNone; }
  bool IsOutsideObject() const { return window_number == kOutsideObject; }
  bool IsOnSlot() const { return NamesBlock() && C3PaneIsSlot(slot); }
  bool IsOnContent() const { return slot == kPaneContentSlot; }
  bool IsOnBlock() const { return NamesBlock() && slot == kPaneWholeBlock; }
  bool NamesBlock() const { return zone_number != kPaneNone && index != kPaneNone; }

  // Each is null when there is no such thing.
  C3PaneZoneWnd* GetWindow() const;
  C3PaneZone* GetZone() const;
  C3PaneBlock* GetBlock() const;
  C3PaneSlotItem* GetSlotItem() const;
  // The slot item, the content or the block, as the slot says.
  C3PaneItem* GetItem() const;

  C3PaneZoneWnd* window = nullptr;  // any window of the same manager serves
  C3PanePoint point{};
  int32_t window_number = kPaneNone;
  int32_t zone_number = kPaneNone;
  C3PaneObject object = kPaneNoObject;
  int32_t index = kPaneNone;
  std::array<int32_t, 2> host_words{};
  int32_t slot = kPaneWholeBlock;
};
