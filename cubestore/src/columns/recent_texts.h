#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

#include "columns/text_hash.h"
#include "corekit/string.h"

namespace tq {

// Makes strings, and remembers some of the latest, so that a repeat shares their characters and needs no block.
class RecentTexts {
 public:
  // How many texts MakeEach looks up at once.
  static constexpr size_t kGroup = 64;

  // Makes a string for each of the count texts, and hands them to take in their order. A group of texts is looked up
  // at once, so that their slots and the strings in them are fetched from memory together rather than one after
  // another.
  template <class TextAt, class Take>
  void MakeEach(size_t count, TextAt text_at, Take take) {
    std::array<std::string_view, kGroup> texts;
    std::array<size_t, kGroup> hashes;
    for (size_t first = 0; first < count; first += kGroup) {
      const size_t size = std::min(kGroup, count - first);
      for (size_t i = 0; i < size; ++i) {
        texts[i] = text_at(first + i);
        hashes[i] = texts[i].size() > kLongestText ? 0 : Hash(texts[i]);
        if (!slots_.empty()) __builtin_prefetch(&SlotOf(hashes[i]));
      }
      // The slots have been fetched by now. What Make compares is the characters of the strings in them.
      for (size_t i = 0; i < size && !slots_.empty(); ++i) {
        __builtin_prefetch(static_cast<const char*>(SlotOf(hashes[i])));
      }
      for (size_t i = 0; i < size; ++i) take(Make(texts[i], hashes[i]));
    }
  }

 private:
  static constexpr size_t kLongestText = 255;
  static constexpr size_t kGrowth = 4;
  static constexpr size_t kMostSlots = size_t{1} << 16;

  static size_t Hash(std::string_view text) { return HashText(text); }
  TQString& SlotOf(size_t hash) { return slots_[hash & (slots_.size() - 1)]; }

  TQString Make(std::string_view text, size_t hash) {
    if (text.size() > kLongestText) return TQString(text);
    // The table grows with the column that it serves.
    if (++made_ > slots_.size() && slots_.size() < kMostSlots) {
      slots_ = std::vector<TQString>(std::max<size_t>(kGrowth * slots_.size(), 1));
    }
    TQString& slot = SlotOf(hash);
    if (!AreSameTexts(slot.View(), text)) slot = TQString(text);
    TQString made = slot;
    // A block takes only so many sharers. The later ones start from the new block.
    if (made.View().data() != slot.View().data()) slot = made;
    return made;
  }

  std::vector<TQString> slots_;  // by the texts' hashes
  size_t made_ = 0;
};

}  // namespace tq
