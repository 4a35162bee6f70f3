#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "paneshell/block.h"
#include "paneshell/list.h"
#include "paneshell/zone_attributes.h"

class TQArrayTQString;

// A row or a column of blocks, which it owns. An operation on an index without a block fails and changes nothing.
//
// Inserting and removing neither lay the zone out nor renumber its other blocks: call RefreshZone afterwards.
class TQ_EXPORT C3PaneZone : public C3PaneList {
 public:
  // The number is unique within the window. A block of another kind is converted when it moves in.
  C3PaneZone(int32_t number, C3PaneKind kind, bool margin)
      : C3PaneList(true), number_(number), kind_(kind), margin_(margin) {}
  // Leaves its window.
  ~C3PaneZone() override;

  int32_t GetNumber() const { return number_; }
  C3PaneKind GetKind() const { return kind_; }
  // Null until it has been added to one.
  C3PaneZoneWnd* GetWindow() const { return window_; }
  const C3PaneRect& GetArea() const { return area_; }
  C3PaneSize& GetColumnSize() { return column_size_; }

  C3PaneBlock* GetBlock(int32_t index) const { return static_cast<C3PaneBlock*>(Get(index)); }
  std::vector<C3PaneBlock*> GetBlocks() const { return GetElements<C3PaneBlock>(); }

  // Attributes.

  const C3PaneZoneAttributes& GetAttributes() const { return attributes_; }
  bool IsVertical() const { return attributes_.orientation == C3PaneOrientation::Vertical; }
  // Gives the value that the slot then has. Showing slot 0 or 2 also makes it draw its number, for good.
  C3PaneSlotRule SetAttributeSlot(int32_t slot, C3PaneSlotRule value);
  C3PaneSlotRule GetAttributeSlot(int32_t slot) const;
  // The first slot with that value, or null.
  const C3PaneAttributeSlot* FindAttributeValue(C3PaneSlotRule value) const;
  bool HasNoShownSlot() const;
  bool DrawsNumber(int32_t slot) const;
  // These two lay the window out.
  void SetOrientation(C3PaneOrientation orientation);
  void SetSlotPlacement(C3PaneSlotPlacement placement);
  void SetWrap(bool wrap) { attributes_.wrap = wrap; }
  void SetFocusHighlight(bool highlight) { attributes_.focus_highlight = highlight; }
  // Hides every slot, and makes the zone vertical.
  void ResetAttributes();

  // Putting blocks in. An index of -1 is the end, and one beyond the end leaves placeholders before it.

  // With `notify` a new block goes in by InsertBlock. Without, it replaces and deletes the one at the index.
  bool InsertTextBlock(const TQString& text, C3PaneObject object, C3PaneImageKind image_kind, int32_t index,
                       bool notify);
  // The entries are copied.
  bool InsertChoiceBlock(C3PaneObject object, int32_t index, bool notify, const TQArrayTQString* entries = nullptr);
  bool InsertLevelBlock(const TQString& text, C3PaneObject object, int32_t index, int32_t level, bool notify);

  // Takes over a block that no zone holds, gives it the focus, and tells the window. One of another kind is converted
  // and deleted, and the window is told twice. After a failure the block is still the caller's.
  bool InsertBlock(C3PaneBlock* block, int32_t index);
  // Only stores it. The block that was at the index is then the caller's.
  bool PutBlock(C3PaneBlock* block, int32_t index);
  // Inserts blocks of this zone's kind that stand for the given one, which stays. From a level zone, a choice takes as
  // its entries all blocks of the same object, and deletes the others; from a choice zone, each entry becomes a level
  // block, in reverse order.
  bool ConvertBlock(const C3PaneBlock& block, int32_t index) { return Convert(block, block.GetZone(), index); }
  // The target index counts as if the block had already left; -1 does nothing. After a failure the block is where it
  // was.
  bool MoveBlock(int32_t index, C3PaneZone* target, int32_t target_index);

  // Taking them out.

  // Without `close_gap` a placeholder stays. Without `delete_block` the block is then the caller's. A focus in this
  // zone stays at its index, or goes to the last block.
  bool RemoveBlock(int32_t index, bool close_gap, bool delete_block);
  void ClearZone();

  // Finding the first block of an object, or -1. FindNextByObject starts after the current index and, unlike the
  // others, does not set it.

  int32_t FindBlockByObject(C3PaneObject object) { return FindByObjectFrom(object, 0); }
  int32_t FindNextByObject(C3PaneObject object) const { return Search(object, current_index_ + 1); }
  int32_t FindByObjectFrom(C3PaneObject object, int32_t start) { return current_index_ = Search(object, start); }
  int32_t GetCurrentIndex() const { return current_index_; }

  // Single blocks.

  // Off leaves nothing with the focus.
  void FocusFirstBlock(bool on);
  // Beware: 0 turns the state on.
  bool SetFirstSlotState(int32_t value, int32_t index);
  bool SetSlotVisible(bool visible, int32_t index, int32_t slot);

  bool SetBlockTextColor(int32_t index, const C3PaneColor& color);
  bool SetBlockBackgroundColor(int32_t index, const C3PaneColor& color);
  bool SetBlockFormat(int32_t index, tq::widgets::LineStyle format);
  bool SetBlockHighlightColor(int32_t index, const C3PaneColor& color);
  bool ResetBlockColors(int32_t index);

  std::optional<C3PaneRect> GetBlockRect(int32_t index) const;
  std::optional<C3PaneRect> GetBlockInnerRect(int32_t index) const;

  // Layout. The first three do nothing while the window's manager does not allow it.

  void Layout(C3PanePoint origin);
  void LayoutWindow();
  // Lays the window out, and renumbers.
  void RefreshZone();
  void RenumberBlocks();
  void Draw(C3PaneCanvas& canvas, const C3PaneRect& clip) const;

  // Points. The first two look along the zone's axis only, even when it wraps.

  // Where a block that is dropped here would go.
  int32_t InsertionIndex(C3PanePoint point) const;
  // Whether the point is level with the zone. The index is that of the block there; 0 before the zone, the size after
  // it, and -1 when there is none.
  bool HitBlock(C3PanePoint point, int32_t& index) const;
  // False outside the area. Between blocks, the position gets the insertion index. With `act`, the content at the
  // point takes it as a press, which may open its list.
  bool HitPosition(C3PanePoint point, C3PaneZonePosition& position, bool act);

 private:
  friend class C3PaneZoneWnd;

  C3PaneZoneManager* GetManager() const;
  bool IsLayoutAllowed() const;
  int32_t Search(C3PaneObject object, int32_t start) const;
  bool Restyle(int32_t index, auto change);

  int32_t ResolveEnd(int32_t index) const { return index == kPaneNone ? GetSize() : index; }
  bool InsertContent(std::unique_ptr<C3PaneTextItem> content, int32_t index, bool notify);
  bool Receive(C3PaneBlock& block, C3PaneZone* source, int32_t index);
  void Announce(int32_t index);
  bool Convert(const C3PaneBlock& block, C3PaneZone* source, int32_t index);
  bool GatherLevels(const C3PaneBlock& block, C3PaneZone* source, int32_t index);
  bool SpreadEntries(const C3PaneChoiceItem& choice, int32_t index);

  void MeasureBlocks(C3PanePoint start, int32_t limit);
  C3PaneRect MeasureElement(int32_t index, C3PanePoint point);
  int32_t GetPlaceholderWidth(int32_t index) const;

  int32_t number_;
  C3PaneKind kind_;
  bool margin_;
  C3PaneZoneWnd* window_ = nullptr;
  C3PaneRect area_;
  C3PaneSize column_size_{86, 22};
  C3PaneZoneAttributes attributes_;
  std::array<bool, kPaneSlotCount> number_flags_{};
  int32_t current_index_ = kPaneNone;
};
