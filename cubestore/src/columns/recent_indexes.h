#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "columns/text_hash.h"

namespace tq {

// The indexes of short texts lately found in a domain, each kept with the text as two words and its length. A text
// that repeats is found again by comparing those, without a look into the domain's table or its strings. It trusts
// that no index changes while it lives, so it serves one batch of look-ups and no longer.
class RecentIndexes {
 public:
  // Null when the text is not remembered.
  std::optional<uint32_t> Find(std::string_view text) {
    slot_ = nullptr;
    if (text.size() > kLongestText) return std::nullopt;
    key_ = ToKey(text);
    // Not HashTextWords: this slot's own mix is the one the table's gain was measured with, and a benchmark run after
    // it took the texts' hash appended more slowly, which no further run could tell from noise. Either hash is sound,
    // as the slot only says where to look and the words and length are compared in full.
    slot_ = &slots_[MixBits((key_.first ^ key_.last * kGoldenRatio) + key_.size) & (kSlots - 1)];
    if (slot_->size == key_.size && slot_->first == key_.first && slot_->last == key_.last) return slot_->index;
    return std::nullopt;
  }
  // The index of the text that was last not found, if it is short enough to be remembered.
  void Remember(uint32_t index) {
    if (!slot_) return;
    *slot_ = key_;
    slot_->index = index;
  }

 private:
  static constexpr size_t kLongestText = 2 * sizeof(uint64_t);
  static constexpr size_t kSlots = 512;

  struct Slot {
    uint64_t first = 0;
    uint64_t last = 0;
    uint32_t size = UINT32_MAX;  // none
    uint32_t index = 0;
  };

  static Slot ToKey(std::string_view text) {
    const TextWords words = ReadTextWords(text);
    return {words.first, words.last, static_cast<uint32_t>(text.size())};
  }

  std::array<Slot, kSlots> slots_{};
  Slot key_;
  Slot* slot_ = nullptr;
};

}  // namespace tq
