/*
 * Trims views without copying, so a result lives only as long as its text.
 */
#pragma once

#include <algorithm>
#include <string_view>

namespace tq {

inline constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";

inline std::string_view TrimLeft(std::string_view text, std::string_view characters) {
  // If nothing remains, npos is cut to the size, giving an empty view.
  return text.substr(std::min(text.find_first_not_of(characters), text.size()));
}

inline std::string_view TrimRight(std::string_view text, std::string_view characters) {
  // Here npos + 1 wraps to 0.
  return text.substr(0, text.find_last_not_of(characters) + 1);
}

inline std::string_view TrimSpaces(std::string_view text) { return TrimRight(TrimLeft(text, " "), " "); }

}  // namespace tq
