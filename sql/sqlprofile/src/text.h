/*
 * Trims and splits text without copying it. The results are views into the text that was passed in
 * and must not outlive it.
 */
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "os/trim.h"

namespace tq {

inline constexpr uint16_t kReadBufferSize = 256;
inline constexpr std::string_view kBlanks = " \t";

inline std::string_view TrimmedLeft(std::string_view text) { return os::TrimLeft(text, kBlanks); }

inline std::string_view Trimmed(std::string_view text) { return os::Trim(text, kBlanks); }

struct Halves {
  std::string_view head;
  std::optional<std::string_view> tail;  // nothing when the separator does not occur
};

// Only the first separator counts: "a=b=c" gives "a" and "b=c". For "a=" the tail is there but
// empty.
inline Halves SplitAt(std::string_view text, char separator) {
  const size_t at = text.find(separator);
  if (at == std::string_view::npos) return {text, std::nullopt};
  return {text.substr(0, at), text.substr(at + 1)};
}

// Always one piece more than there are separators.
inline std::vector<std::string_view> Split(std::string_view text, std::string_view separator) {
  // The separator must not be empty, or the loop would not end. "a,,b" gives three pieces, the
  // middle one empty.
  std::vector<std::string_view> pieces;
  for (size_t at = 0; (at = text.find(separator)) != std::string_view::npos;
       text.remove_prefix(at + separator.size())) {
    pieces.push_back(text.substr(0, at));
  }
  pieces.push_back(text);
  return pieces;
}

}  // namespace tq
