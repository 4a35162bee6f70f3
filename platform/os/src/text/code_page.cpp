/*
 * Converts text between UTF-8 and a single-byte code page, and orders it. Two lookups between byte
 * and character serve the conversions and also build the case and weight tables at compile time.
 * The plain conversion puts a mark in place of what does not fit; the nearest conversion tries
 * that first and turns to ICU when something was lost. Both collations compare weights byte by
 * byte, so they expect text that is already in the code page.
 */
#include "os/code_page.h"

#include <unicode/normalizer2.h>
#include <unicode/translit.h>
#include <unicode/uniset.h>
#include <unicode/unistr.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <memory>
#include <optional>

namespace tq::os {
namespace {

constexpr int kByteCount = 256;
constexpr char kReplacement = '?';

// The code page agrees with Unicode, except for this block of bytes.
constexpr int kBlockStart = 0x80;
// Bytes without a character of their own, such as 0x81, stand for the code point of the same
// number, so that every byte survives the way to Unicode and back.
constexpr std::u16string_view kBlock = u"€\x81‚ƒ„…†‡ˆ‰Š‹Œ\x8DŽ\x8F\x90‘’“”•–—˜™š›œ\x9DžŸ";
static_assert(kBlock.size() == 32);

// Letters pair by position with the capitals below. ß has no capital in the code page, so it is
// left out and keeps its byte in both case tables.
constexpr std::u16string_view kSmallLetters = u"aáàâäãåæbcçdðeéèêëfghiíìîïjklmnñoóòôöõøœpqrsštþuúùûüvwxyýÿzž";
constexpr std::u16string_view kCapitalLetters = u"AÁÀÂÄÃÅÆBCÇDÐEÉÈÊËFGHIÍÌÎÏJKLMNÑOÓÒÔÖÕØŒPQRSŠTÞUÚÙÛÜVWXYÝŸZŽ";
static_assert(kSmallLetters.size() == kCapitalLetters.size());

// What is not listed here sorts ahead of it, in the order of its bytes.
constexpr std::u16string_view kAlphabet =
    u"0¼½¾1¹2²3³456789aªáàâäãåæbcçdðeéèêëfƒghiíìîïjklmnñoºóòôöõøœpqrsšßtþuúùûüvwxyýÿzž";

constexpr bool IsInBlock(UChar32 code) { return code >= kBlockStart && code < kBlockStart + std::ssize(kBlock); }

constexpr char16_t ToUnicode(uint8_t byte) { return IsInBlock(byte) ? kBlock[byte - kBlockStart] : byte; }

// € is at index 0 of the block and gives 0x80; Š at index 10 gives 0x8A. U+0080 gives nothing: its
// number falls in the block, which does not list it. Negative codes give nothing either.
constexpr std::optional<uint8_t> FromUnicode(UChar32 code) {
  if (code >= 0 && code < kByteCount && !IsInBlock(code)) return code;
  const auto found = std::ranges::find(kBlock, code);
  if (found == kBlock.end()) return std::nullopt;
  return kBlockStart + (found - kBlock.begin());
}

icu::UnicodeSet MakeLackingSet() {
  icu::UnicodeSet has(0, kBlockStart - 1);
  has.add(kBlockStart + std::ssize(kBlock), kByteCount - 1);
  for (const char16_t character : kBlock) has.add(character);
  return has.complement();
}

// Null when ICU's data lacks the rules. The filter keeps the characters that the code page has out of its reach.
std::unique_ptr<icu::Transliterator> MakeTransliterator() {
  UErrorCode error = U_ZERO_ERROR;
  std::unique_ptr<icu::Transliterator> transliterator(
      icu::Transliterator::createInstance("Any-Latin; Latin-ASCII", UTRANS_FORWARD, error));
  if (U_FAILURE(error)) return nullptr;
  // One set serves all threads. A transliterator owns its filter, hence the clone.
  static const icu::UnicodeSet lacking = MakeLackingSet();
  transliterator->adoptFilter(lacking.clone());
  return transliterator;
}

constexpr ByteTable MakeCaseTable(std::u16string_view from, std::u16string_view to) {
  ByteTable table{};
  for (int byte = 0; byte < kByteCount; ++byte) table[byte] = byte;
  for (size_t i = 0; i < from.size(); ++i) table[*FromUnicode(from[i])] = *FromUnicode(to[i]);
  return table;
}

// Bytes outside the alphabet get the lowest weights, then the alphabet follows, and last each
// capital takes the weight of its small letter. The first pass looks up the small letter so that
// 'A' is not counted as unlisted.
constexpr ByteTable MakeWeights() {
  const ByteTable lower = MakeCaseTable(kCapitalLetters, kSmallLetters);
  ByteTable weights{};
  uint8_t next = 0;
  for (int byte = 0; byte < kByteCount; ++byte) {
    if (kAlphabet.find(ToUnicode(lower[byte])) == kAlphabet.npos) weights[byte] = next++;
  }
  for (const char16_t character : kAlphabet) weights[*FromUnicode(character)] = next++;
  for (int byte = 0; byte < kByteCount; ++byte) weights[byte] = weights[lower[byte]];
  return weights;
}

}  // namespace

constexpr ByteTable kUpperCase = MakeCaseTable(kSmallLetters, kCapitalLetters);
constexpr ByteTable kLowerCase = MakeCaseTable(kCapitalLetters, kSmallLetters);
constexpr ByteTable kCollationWeights = MakeWeights();

std::string ToUtf8(std::string_view text) {
  std::string utf8;
  utf8.reserve(text.size());
  for (const uint8_t byte : text) {
    char encoded[U8_MAX_LENGTH];
    size_t length = 0;
    U8_APPEND_UNSAFE(encoded, length, ToUnicode(byte));
    utf8.append(encoded, length);
  }
  return utf8;
}

CodePageText FromUtf8(std::string_view utf8) {
  CodePageText result;
  result.text.reserve(utf8.size());
  for (size_t next = 0; next < utf8.size();) {
    const size_t start = next;
    UChar32 code = 0;
    // Malformed UTF-8 gives a negative code and still moves next forward, so the loop ends. The
    // offset of a loss has to be saved before this step.
    U8_NEXT(utf8, next, utf8.size(), code);
    const std::optional<uint8_t> byte = FromUnicode(code);
    if (!byte && result.IsComplete()) {
      result.first_loss = start;
      result.first_lost_character = code;
    }
    result.text += static_cast<char>(byte.value_or(kReplacement));
  }
  return result;
}

std::string FromUtf8Nearest(std::string_view utf8) {
  CodePageText converted = FromUtf8(utf8);
  if (converted.IsComplete()) return std::move(converted.text);

  // ICU's transliterators may not be shared between threads.
  thread_local const std::unique_ptr<icu::Transliterator> transliterator = MakeTransliterator();
  icu::UnicodeString text = icu::UnicodeString::fromUTF8(utf8);
  UErrorCode error = U_ZERO_ERROR;
  // Composition comes first because a letter and its combining mark may have one byte together: e
  // and U+0301 become é, which the filter then leaves alone.
  if (const icu::Normalizer2* composition = icu::Normalizer2::getNFCInstance(error); U_SUCCESS(error)) {
    icu::UnicodeString composed = composition->normalize(text, error);
    if (U_SUCCESS(error)) text = std::move(composed);
  }
  if (transliterator) transliterator->transliterate(text);
  std::string nearest;
  return FromUtf8(text.toUTF8String(nearest)).text;
}

int CollateNoCase(std::string_view a, std::string_view b) {
  const auto [in_a, in_b] = std::ranges::mismatch(a, b, {}, CollationWeight, CollationWeight);
  if (in_a == a.end()) return in_b == b.end() ? 0 : -1;
  return in_b != b.end() && CollationWeight(*in_a) < CollationWeight(*in_b) ? -1 : 1;
}

// Texts that tie without case have the same length, so the end of b needs no check. At their first
// difference the small letter goes first: "aB" comes before "Ab".
int Collate(std::string_view a, std::string_view b) {
  if (const int order = CollateNoCase(a, b)) return order;
  const auto difference = std::ranges::mismatch(a, b).in1;
  if (difference == a.end()) return 0;
  return *difference == ToLower(*difference) ? -1 : 1;
}

}  // namespace tq::os
