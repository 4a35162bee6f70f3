#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

#include "corekit/string.h"

namespace tq {

// Makes strings, and remembers some of the latest, so that a repeat shares their characters and needs no block.
class RecentTexts {
 public:
  TQString Make(std::string_view text) {
    if (text.size() > kLongestText) return TQString(text);
    // The table grows with the column that it serves.
    if (++made_ > slots_.size() && slots_.size() < kMostSlots) {
      slots_ = std::vector<TQString>(std::max<size_t>(kGrowth * slots_.size(), 1));
    }
    TQString& slot = slots_[std::hash<std::string_view>()(text) & (slots_.size() - 1)];
    if (slot != text) slot = TQString(text);
    TQString made = slot;
    // A block takes only so many sharers. The later ones start from the new block.
    if (made.View().data() != slot.View().data()) slot = made;
    return made;
  }

 private:
  static constexpr size_t kLongestText = 255;
  static constexpr size_t kGrowth = 4;
  static constexpr size_t kMostSlots = size_t{1} << 16;

  std::vector<TQString> slots_;  // by the texts' hashes
  size_t made_ = 0;
};

}  // namespace tq
