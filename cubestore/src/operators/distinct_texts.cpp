/*
 * Numbers distinct texts through two hash tables with linear probing. The outer one is keyed by
 * the address of the characters; an address it has not met goes to the inner one, which compares
 * the texts and gives out the number. Both stay at most about half full, so that each search meets
 * a free slot.
 */
#include "operators/distinct_texts.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <utility>

#include "columns/text_hash.h"

namespace tq {

uint32_t DistinctTexts::FindOrAdd(std::string_view text) {
  std::array<uint64_t, 2> start{};
  std::memcpy(start.data(), text.data(), std::min(text.size(), sizeof(start)));
  const auto size = static_cast<uint32_t>(text.size());
  // Growing comes before the search, since it moves the slots. It also makes the first 64 when
  // there are none.
  if (2 * strings_.size() >= slots_.size()) Grow();
  for (size_t at = Hash(start, size);; ++at) {
    Slot& slot = slots_[at & (slots_.size() - 1)];
    if (slot.number == kFree) {
      slot = {start, size, static_cast<uint32_t>(strings_.size())};
      strings_.emplace_back(text);
      return slot.number;
    }
    // The size tells a short text from the same one with zeros at its end. Up to 16 bytes, the
    // slot alone decides.
    if (slot.start[0] == start[0] && slot.start[1] == start[1] && slot.size == size &&
        (text.size() <= sizeof(start) || strings_[slot.number].View() == text)) {
      return slot.number;
    }
  }
}

size_t DistinctTexts::Hash(const std::array<uint64_t, 2>& start, uint32_t size) {
  return MixBits(start[0] * kGoldenRatio ^ std::rotl(start[1] + size, 31));
}

void DistinctTexts::Grow() {
  std::vector<Slot> old(std::max(2 * slots_.size(), kFirstSlots));
  std::swap(old, slots_);
  for (const Slot& slot : old) {
    if (slot.number == kFree) continue;
    size_t at = Hash(slot.start, slot.size);
    while (slots_[at & (slots_.size() - 1)].number != kFree) ++at;
    slots_[at & (slots_.size() - 1)] = slot;
  }
}

uint32_t SharedTexts::Add(const TQString& text, size_t at) {
  const std::string_view view = text.View();
  const uint32_t number = distinct_.FindOrAdd(view);
  // Equal texts at different addresses each take a slot, with the same number.
  slots_[at & (slots_.size() - 1)] = {view.data(), number};
  if (2 * ++count_ >= slots_.size()) Grow();
  return number;
}

void SharedTexts::Grow() {
  os::LargeVector<Slot> old(2 * slots_.size());
  std::swap(old, slots_);
  for (const Slot& slot : old) {
    if (!slot.characters) continue;
    size_t at = HashAddress(slot.characters);
    while (slots_[at & (slots_.size() - 1)].characters) ++at;
    slots_[at & (slots_.size() - 1)] = slot;
  }
}

}  // namespace tq
