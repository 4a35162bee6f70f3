#pragma once

#include <cstddef>
#include <cstdint>

// The entries of a compiled pattern. Any entry below kEnd is the literal byte of that value.
namespace tq::regexp {

inline constexpr uint16_t kEnd = 0x8000;
inline constexpr uint16_t kStartAnchor = kEnd | '^';
inline constexpr uint16_t kEndAnchor = kEnd | '$';
inline constexpr uint16_t kAnyCharacter = kEnd | '.';

// A repetition stands in front of its element.
inline constexpr uint16_t kZeroOrMore = kEnd | '*';
inline constexpr uint16_t kOneOrMore = kEnd | '+';
inline constexpr uint16_t kZeroOrOne = kEnd | '?';

// Followed by one bit for each byte.
inline constexpr uint16_t kClass = kEnd | '[';
inline constexpr size_t kBitsPerEntry = 16;
inline constexpr size_t kClassSize = 1 + 256 / kBitsPerEntry;

constexpr bool IsRepetition(uint16_t code) { return code == kZeroOrMore || code == kOneOrMore || code == kZeroOrOne; }

}  // namespace tq::regexp
