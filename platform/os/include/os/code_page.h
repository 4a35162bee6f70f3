#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "os/export.h"

// Code page 1252, in which the kernel keeps its texts. Nothing here depends on the locale, and the tables must never
// change: ranks that follow from them are stored in documents.
namespace tq::os {

// Loses nothing: the five bytes that the code page leaves open stand for the control characters of the same number.
TQ_EXPORT std::string ToUtf8(std::string_view text);

struct [[nodiscard]] CodePageText {
  bool IsComplete() const { return first_loss == std::string_view::npos; }

  // With '?' for every character that the code page lacks, and for every sequence that is not UTF-8.
  std::string text;
  // Where the first of those starts in the input, and its code point: negative for bytes that are not UTF-8.
  size_t first_loss = std::string_view::npos;
  int32_t first_lost_character = -1;
};

TQ_EXPORT CodePageText FromUtf8(std::string_view utf8);

// Puts the nearest character that the code page has in the place of each one that it lacks: a letter with the marks
// that follow it as one, then whatever is left written in Latin letters without their accents, by ICU's "Any-Latin;
// Latin-ASCII". The characters that the code page has stay as they are, so "Łódź" gives "Lódz", "Kraków" stays, and
// "Москва" gives "Moskva". What has no such form becomes '?', and so does a sequence that is not UTF-8. Any thread.
TQ_EXPORT std::string FromUtf8Nearest(std::string_view utf8);

using ByteTable = std::array<uint8_t, 256>;
TQ_EXPORT extern const ByteTable kUpperCase;
TQ_EXPORT extern const ByteTable kLowerCase;
TQ_EXPORT extern const ByteTable kCollationWeights;

// Accents are kept. A character without a counterpart stays as it is.
inline char ToUpper(char c) { return static_cast<char>(kUpperCase[static_cast<uint8_t>(c)]); }
inline char ToLower(char c) { return static_cast<char>(kLowerCase[static_cast<uint8_t>(c)]); }

// A character's place in the alphabet: controls, punctuation, digits, then letters, each followed by its accented
// forms. The two cases of a letter weigh the same, no other two characters do, and only NUL weighs 0.
inline uint8_t CollationWeight(char c) { return kCollationWeights[static_cast<uint8_t>(c)]; }

// -1, 0 or 1: the weights from the left, then the shorter text first. So a text's weights are its sort key.
TQ_EXPORT int CollateNoCase(std::string_view a, std::string_view b);

// The same order, with ties decided by the first difference in case: a < A < b < B. Only equal bytes give 0.
TQ_EXPORT int Collate(std::string_view a, std::string_view b);

}  // namespace tq::os
