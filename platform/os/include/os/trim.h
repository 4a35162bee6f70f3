#pragma once

#include <algorithm>
#include <string_view>

// A text without the given characters at its ends. Each result is a part of the text that was passed.
namespace tq::os {

// As in the "C" locale.
inline constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";

// A single character is compared with each end directly, where a set would be searched once for every character.
constexpr std::string_view TrimLeft(std::string_view text, std::string_view characters) {
  const size_t start =
      characters.size() == 1 ? text.find_first_not_of(characters.front()) : text.find_first_not_of(characters);
  return text.substr(std::min(start, text.size()));
}

constexpr std::string_view TrimRight(std::string_view text, std::string_view characters) {
  const size_t last =
      characters.size() == 1 ? text.find_last_not_of(characters.front()) : text.find_last_not_of(characters);
  return text.substr(0, last + 1);
}

constexpr std::string_view Trim(std::string_view text, std::string_view characters) {
  return TrimRight(TrimLeft(text, characters), characters);
}

}  // namespace tq::os
