#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string_view>

namespace tq {

// 2^64 over the golden ratio, made odd: a product with it spreads a word's bits up through the high ones.
inline constexpr uint64_t kGoldenRatio = 0x9E3779B97F4A7C15;

// The finaliser of SplitMix64: every bit of the result depends on every bit of the word.
constexpr uint64_t MixBits(uint64_t bits) {
  bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
  bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
  return bits ^ bits >> 31;
}

// The characters of a text of up to sixteen, as two words that may overlap: with its length they tell the text.
struct TextWords {
  uint64_t first = 0;
  uint64_t last = 0;
};

inline TextWords ReadTextWords(std::string_view text) {
  constexpr size_t kWord = sizeof(uint64_t);
  const char* characters = text.data();
  const size_t size = text.size();
  TextWords words;
  if (size >= kWord) {
    std::memcpy(&words.first, characters, kWord);
    std::memcpy(&words.last, characters + size - kWord, kWord);
  } else if (size >= sizeof(uint32_t)) {
    uint32_t half = 0;
    std::memcpy(&half, characters, sizeof(half));
    words.first = half;
    std::memcpy(&half, characters + size - sizeof(half), sizeof(half));
    words.last = half;
  } else {
    for (size_t i = 0; i < size; ++i) words.first = words.first << 8 | static_cast<uint8_t>(characters[i]);
  }
  return words;
}

// A hash of a text of up to sixteen characters, from its two words and its length.
constexpr uint64_t HashTextWords(TextWords words, size_t size) {
  return MixBits((words.first ^ (words.last + size) * kGoldenRatio) + size);
}

// A hash of a text that is quick for the short ones, which are the most: a text of up to sixteen characters is read
// as two words, and they are mixed with its length. A longer one takes the standard hash.
inline size_t HashText(std::string_view text) {
  if (text.size() > 2 * sizeof(uint64_t)) return std::hash<std::string_view>()(text);
  return HashTextWords(ReadTextWords(text), text.size());
}

// Whether two texts are the same. Those of eight to sixteen characters are compared as two words that may overlap.
inline bool AreSameTexts(std::string_view a, std::string_view b) {
  constexpr size_t kWord = sizeof(uint64_t);
  if (a.size() != b.size()) return false;
  if (a.size() < kWord || a.size() > 2 * kWord) return a == b;
  const auto word_at = [](std::string_view text, size_t position) {
    uint64_t word = 0;
    std::memcpy(&word, text.data() + position, kWord);
    return word;
  };
  const size_t last = a.size() - kWord;
  return word_at(a, 0) == word_at(b, 0) && word_at(a, last) == word_at(b, last);
}

}  // namespace tq
