/*
 * Puts an owner prefix into an SQL text in place of its markers, after parsing the prefix as
 * identifiers joined by dots. A text without a marker succeeds untouched, whatever the prefix is.
 */
#include "owner_prefix.h"

#include <algorithm>
#include <string>

#include "corekit/string.h"

namespace tq {
namespace {

constexpr std::string_view kMarker = "$P$.";
constexpr std::string_view kOpeningQuotes = "\"`[";
constexpr std::string_view kClosingQuotes = "\"`]";
constexpr unsigned char kFirstAccentedLetter = 0xC0;

bool StartsName(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c >= kFirstAccentedLetter;
}

bool ContinuesName(unsigned char c) { return StartsName(c) || (c >= '0' && c <= '9') || c == '$'; }

// To some databases a backslash hides the closing quote, and a marker may stand within a string literal.
bool IsSafeInQuotes(unsigned char c) { return c >= ' ' && c != '\\' && c != '\''; }

// These give the length of the identifier at the start of a text, or 0.

size_t MeasureQuoted(std::string_view text, char closing_quote) {
  // For "a""b" the doubled quote at index 2 is skipped and the one at 5 ends the name, which gives
  // 6. An empty pair of quotes gives 0, and so does a name that is never closed.
  for (size_t i = 1; i < text.size() && IsSafeInQuotes(text[i]); ++i) {
    if (text[i] != closing_quote) continue;
    if (!text.substr(i + 1).starts_with(closing_quote)) return i > 1 ? i + 1 : 0;
    ++i;  // a doubled quote belongs to the name
  }
  return 0;
}

size_t MeasureIdentifier(std::string_view text) {
  if (text.empty()) return 0;
  if (const size_t quote = kOpeningQuotes.find(text.front()); quote != std::string_view::npos) {
    return MeasureQuoted(text, kClosingQuotes[quote]);
  }
  return StartsName(text.front()) ? std::ranges::find_if_not(text, ContinuesName) - text.begin() : 0;
}

bool IsQualifiedName(std::string_view text) {
  while (const size_t length = MeasureIdentifier(text)) {
    // For a.b the first round removes "a." and the second measures all of "b". A trailing dot
    // leaves an empty text, which measures 0 and is refused.
    if (length == text.size()) return true;
    if (text[length] != '.') break;
    text.remove_prefix(length + 1);
  }
  return false;
}

}  // namespace

bool InsertOwnerPrefix(TQString& sql, std::string_view prefix) {
  std::string_view rest = sql.View();
  size_t marker = rest.find(kMarker);
  if (marker == std::string_view::npos) return true;
  if (!prefix.empty() && !IsQualifiedName(prefix)) return false;

  std::string result;
  // The view in rest points into sql, so the result is built apart and assigned last. Inserted
  // prefixes are not searched for markers. Once the result is too long the loop ends early, and
  // the length check below refuses it.
  for (; marker != std::string_view::npos && result.size() <= TQString::kMaxLength; marker = rest.find(kMarker)) {
    result += rest.substr(0, marker);
    if (!prefix.empty()) result.append(prefix).push_back('.');
    rest.remove_prefix(marker + kMarker.size());
  }
  result += rest;
  if (result.size() > TQString::kMaxLength) return false;
  sql = result;
  return true;
}

}  // namespace tq
