/*
 * Gives each different text an index in order of arrival, and finds that index again through an
 * open-addressed hash table. FindOrAdd grows the table, probes it and appends a text that is new.
 * Ranks that ignore case are worked out only when SortRanks needs them. An archive holds the
 * strings and ranks but not the table, which Restore builds anew by adding the strings one by one.
 */
#include "cubestore/domain.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include "columns/text_hash.h"
#include "corekit/container_forms.h"
#include "os/code_page.h"

TQ_DEFINE_CREATABLE_CLASS(TQDomain, TQFirst);

namespace {

constexpr size_t kSmallestTable = 16;

bool IsPermutation(std::span<const uint32_t> ranks, uint32_t count) {
  if (ranks.size() != count) return false;
  std::vector<bool> taken(count);
  for (const uint32_t rank : ranks) {
    if (rank >= count || taken[rank]) return false;
    taken[rank] = true;
  }
  return true;
}

}  // namespace

// The text's slot, or the free one where it belongs. The table is never more than three quarters full.
TQDomain::Slot& TQDomain::FindSlot(std::string_view text, uint32_t hash) {
  // The mask needs a size that is a power of two, which GrowTable keeps: 16, 32, 64. In a table of
  // 16, hash 35 starts at slot 3 and walks on from there, past 15 to 0.
  const size_t mask = table_.size() - 1;
  for (size_t at = hash & mask;; at = (at + 1) & mask) {
    Slot& slot = table_[at];
    if (slot.index == Slot::kFree || (slot.hash == hash && tq::AreSameTexts(GetStrings()[slot.index].View(), text))) {
      return slot;
    }
  }
}

void TQDomain::GrowTable() {
  const auto old = std::exchange(table_, tq::os::LargeVector<Slot>(std::max(2 * table_.size(), kSmallestTable)));
  const size_t mask = table_.size() - 1;
  for (const Slot& slot : old) {
    if (slot.index == Slot::kFree) continue;
    size_t at = slot.hash & mask;
    while (table_[at].index != Slot::kFree) at = (at + 1) & mask;
    table_[at] = slot;
  }
}

uint32_t TQDomain::FindOrAdd(std::string_view text) {
  text = text.substr(0, TQString::kMaxLength);
  // Growth must come before FindSlot, whose reference into the table it would leave dangling. With
  // 12 strings in 16 slots, 48 >= 48 doubles the table first.
  if (4 * size_t{Count()} >= 3 * table_.size()) GrowTable();
  const auto hash = static_cast<uint32_t>(tq::HashText(text));
  Slot& slot = FindSlot(text, hash);
  if (slot.index == Slot::kFree) {
    slot = {Count(), hash};
    strings_.Add(TQString(text));
    ranks_are_current_ = false;
  }
  // Even a text already there drops this flag, but the ranks stay current, so the next SortRanks
  // has nothing to sort.
  sorted_ = false;
  return found_index_ = slot.index;
}

TQSuccess TQDomain::GetString(uint32_t index, TQString& text) const {
  if (index >= Count()) return TQSuccess::Failure();
  text = GetStrings()[index];
  return TQSuccess::Ok();
}

void TQDomain::Clear() {
  strings_.RemoveAll();
  table_ = {};
  sorted_ = ranks_are_current_ = false;
}

void TQDomain::SortRanks() const {
  sorted_ = true;
  if (std::exchange(ranks_are_current_, true)) return;
  const std::span<const TQString> strings = GetStrings();
  std::vector<uint32_t> order(strings.size());
  std::iota(order.begin(), order.end(), 0);
  std::ranges::stable_sort(order, [strings](uint32_t a, uint32_t b) {
    return tq::os::CollateNoCase(strings[a].View(), strings[b].View()) < 0;
  });
  if (!ranks_.SetSize(strings_.GetSize())) TQOutOfMemory();
  // Turns the order inside out: the strings b, C, a have the order 2, 0, 1 and so the ranks 1, 2,
  // 0.
  for (uint32_t rank = 0; rank < order.size(); ++rank) ranks_.Span()[order[rank]] = rank;
}

void TQDomain::Restore(TQArchiveReader& archive) {
  Clear();
  const bool sorted = archive.ReadValue<uint16_t>() != 0;
  TQRestoreSequence<TQString>(archive, [&](const TQString& text) {
    // A repeat would move every later string to another index.
    const uint32_t expected = Count();
    if (FindOrAdd(text.View()) != expected) archive.Fail();
  });
  ranks_.Restore(archive);
  archive >> found_index_;
  // Only ranks that claim to be sorted must hold each number below the count exactly once.
  if (sorted && !IsPermutation(ranks_.Span(), Count())) archive.Fail();
  sorted_ = ranks_are_current_ = sorted && !archive.HasFailed();
}

void TQDomain::Save(TQArchiveWriter& archive) const {
  archive << uint16_t{sorted_};
  strings_.Save(archive);
  ranks_.Save(archive);
  archive << found_index_;
}
