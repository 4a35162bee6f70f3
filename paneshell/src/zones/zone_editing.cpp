// How blocks come into a zone, change their kind, and leave.

#include <utility>

#include "paneshell/zone.h"
#include "paneshell/zone_manager.h"
#include "paneshell/zone_wnd.h"

bool C3PaneZone::InsertTextBlock(const TQString& text, C3PaneObject object, C3PaneImageKind image_kind, int32_t index,
                                 bool notify) {
  return InsertContent(std::make_unique<C3PaneTextItem>(text, object, image_kind), index, notify);
}

bool C3PaneZone::InsertChoiceBlock(C3PaneObject object, int32_t index, bool notify, const TQArrayTQString* entries) {
  std::vector<TQString> texts;
  if (entries) texts.assign(entries->begin(), entries->end());
  return InsertContent(std::make_unique<C3PaneChoiceItem>(object, std::move(texts)), index, notify);
}

bool C3PaneZone::InsertLevelBlock(const TQString& text, C3PaneObject object, int32_t index, int32_t level,
                                  bool notify) {
  return InsertContent(std::make_unique<C3PaneLevelItem>(text, object, level), index, notify);
}

// Takes ownership of content and wraps it in a new block. With notify the block is inserted and
// later ones shift; without it the block takes the place of whatever stands at index, and the
// replaced block is deleted here. If storing fails, the new block is deleted instead, so nothing
// leaks either way. The block is made for this zone, so Receive finds equal kinds and inserts it
// without converting, which keeps Convert from calling itself through the Insert...Block methods.
bool C3PaneZone::InsertContent(std::unique_ptr<C3PaneTextItem> content, int32_t index, bool notify) {
  auto* block = new C3PaneBlock(this, std::move(content));
  C3PaneBlock* replaced = notify ? nullptr : GetBlock(index);
  const bool stored = notify ? InsertBlock(block, index) : PutBlock(block, index);
  delete (stored ? replaced : block);
  return stored;
}

// On true the zone has taken charge of the block, and if the kinds differed it has already been
// deleted, so the caller must not touch it again. On false it still belongs to the caller.
bool C3PaneZone::InsertBlock(C3PaneBlock* block, int32_t index) {
  return block && Receive(*block, block->GetZone(), ResolveEnd(index));
}

bool C3PaneZone::PutBlock(C3PaneBlock* block, int32_t index) {
  index = ResolveEnd(index);
  C3PaneBlock* replaced = GetBlock(index);
  // Replace overwrites the slot without deleting what was there. The replaced block is left to the
  // caller, as InsertContent shows.
  if (!block || !Replace(index, block)) return false;
  // In a swap it already has its new place.
  if (replaced && replaced->zone_ == this && Find(replaced) == kPaneNone) replaced->zone_ = nullptr;
  block->zone_ = this;
  block->GetContent().SetIndex(index);
  return true;
}

// Decides by kind: a block from a zone of this kind goes in as the same object, any other is
// rebuilt by Convert and the original deleted. Without a source zone the content's own kind
// counts. The source is a parameter because MoveBlock has already cleared the block's zone_. On
// failure the block is not deleted, and MoveBlock relies on that to put it back.
bool C3PaneZone::Receive(C3PaneBlock& block, C3PaneZone* source, int32_t index) {
  if ((source ? source->kind_ : block.GetContent().GetKind()) == kind_) {
    if (!Insert(index, &block)) return false;
  } else {
    if (!Convert(block, source, index)) return false;
    delete &block;
  }
  Announce(index);
  return true;
}

void C3PaneZone::Announce(int32_t index) {
  C3PaneBlock* block = GetBlock(index);
  // The window may have removed a converted block when it first heard of it.
  if (!block) return;
  block->zone_ = this;
  block->GetContent().SetIndex(index);
  block->SetFocus(true);
  if (window_) window_->OnBlockInserted(number_, index, *block);
}

bool C3PaneZone::Convert(const C3PaneBlock& block, C3PaneZone* source, int32_t index) {
  const C3PaneTextItem& content = block.GetContent();
  const C3PaneKind from = source ? source->kind_ : content.GetKind();
  const auto* choice = dynamic_cast<const C3PaneChoiceItem*>(&content);
  index = ResolveEnd(index);
  if (index < 0) return false;
  switch (kind_) {
    case C3PaneKind::Text:
      return InsertTextBlock(content.GetText(), content.GetObject(), content.GetImageKind(), index, true);
    case C3PaneKind::Choice:
      if (from == C3PaneKind::Level) return GatherLevels(block, source, index);
      // The new choice gets the object but no entries, and the old text is dropped.
      return InsertChoiceBlock(content.GetObject(), index, true);
    case C3PaneKind::Level:
      if (from == C3PaneKind::Choice && choice) return SpreadEntries(*choice, index);
      return InsertLevelBlock(content.GetText(), content.GetObject(), index, 0, true);
  }
  return false;
}

// Turns levels into one choice: the text of the moved block becomes the first entry, and the other
// blocks of the source with the same object add theirs and are deleted.
bool C3PaneZone::GatherLevels(const C3PaneBlock& block, C3PaneZone* source, int32_t index) {
  // Room first: once the other levels are gone, nothing may fail.
  if (index > GetSize() && !SetSize(index)) return false;
  const C3PaneObject object = block.GetContent().GetObject();
  auto choice = std::make_unique<C3PaneChoiceItem>(object, std::vector{block.GetContent().GetText()});
  // After a removal the next block slides into the same place, so at stays put: with matches at 1,
  // 2 and 4, removing 1 leaves them at 1 and 3. The moved block itself is stepped over in case it
  // is still in the source.
  for (int32_t at = 0; source && (at = source->Search(object, at)) != kPaneNone;) {
    if (source->GetBlock(at) == &block) {
      ++at;
    } else {
      choice->AddEntry(source->GetBlock(at)->GetContent().GetText());
      source->RemoveBlock(at, true, true);
    }
  }
  // Taken before the move, after which choice is null.
  const std::weak_ptr<C3PaneItem> watched = choice->Watch();
  if (!InsertContent(std::move(choice), index, true)) return false;
  // Only now has it a window to tell, which may have deleted it already.
  if (auto* inserted = static_cast<C3PaneChoiceItem*>(watched.lock().get())) inserted->Select(0);
  return true;
}

bool C3PaneZone::SpreadEntries(const C3PaneChoiceItem& choice, int32_t index) {
  // Failing here lets MoveBlock put an empty choice back where it was, rather than have it vanish
  // without a successor.
  if (choice.GetEntries().empty()) return false;
  // Copies, since the window hears of each insertion and may do anything.
  const C3PaneObject object = choice.GetObject();
  // The index stays the same, so each entry pushes the earlier ones on: A, B and C inserted at 2
  // end with C at 2 and A at 4.
  for (const TQString& entry : std::vector(choice.GetEntries())) {
    if (!InsertLevelBlock(entry, object, index, 0, true)) return false;
  }
  return true;
}

// The block is taken out before it is inserted, so within one zone target_index counts places
// without it: moving B to 3 in A B C D gives A C D B.
bool C3PaneZone::MoveBlock(int32_t index, C3PaneZone* target, int32_t target_index) {
  C3PaneBlock* block = GetBlock(index);
  if (!block || !target || target_index < 0) return false;
  block->Repaint();
  Take(index);
  block->zone_ = nullptr;
  if (target->Receive(*block, this, target_index)) return true;
  Insert(index, block);
  block->zone_ = this;
  return false;
}

// Without close_gap the slot stays as an empty one and later blocks keep their indexes. Without
// delete_block the block passes to the caller, detached from the zone. The focus is looked up
// last, when the indexes are final.
bool C3PaneZone::RemoveBlock(int32_t index, bool close_gap, bool delete_block) {
  if (index < 0 || index >= GetSize()) return false;
  C3PaneBlock* block = GetBlock(index);
  if (close_gap) {
    Take(index);
  } else {
    Replace(index, nullptr);
  }
  if (block) {
    block->Repaint();
    block->zone_ = nullptr;
    if (delete_block) delete block;
  }
  if (C3PaneZoneManager* manager = GetManager()) manager->RefindFocus(*this);
  return true;
}

void C3PaneZone::ClearZone() {
  DeleteAll();
  if (window_) window_->Repaint(area_);
}
