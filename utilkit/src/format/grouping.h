#pragma once

#include <string>
#include <string_view>

namespace tq {

// Puts the separator between groups of digits. Each character of the grouping gives, in its low four bits, the size of
// one group, starting from the right; the last size repeats, and 0 ends the grouping.
inline std::string GroupDigits(std::string digits, std::string_view separator, std::string_view grouping) {
  constexpr int kSizeMask = 0x0F;
  size_t ungrouped = digits.size();
  while (!grouping.empty()) {
    const size_t size = grouping.front() & kSizeMask;
    if (size == 0 || size >= ungrouped) break;
    ungrouped -= size;
    digits.insert(ungrouped, separator);
    if (grouping.size() > 1) grouping.remove_prefix(1);
  }
  return digits;
}

}  // namespace tq
