/*
 * Splits the text at its delimiters, with the current token in token_ and the unread remainder in
 * rest_. The first character alone tells a literal from a name, so " 5" with its blank is a name.
 * Once no delimiter is left, rest_ stays as it is and each further Advance gives End again.
 */
#include "formulas/tokenizer.h"

namespace tq {
namespace {

constexpr std::string_view kDelimiters = "()[]/,";
constexpr std::string_view kLiteralStarts = "0123456789+-'\"";
constexpr char kQuote = '"';
constexpr size_t kNotFound = std::string_view::npos;

Tokenizer::Kind KindOf(std::string_view token) {
  if (token.empty()) return Tokenizer::Kind::Empty;
  return kLiteralStarts.find(token.front()) == kNotFound ? Tokenizer::Kind::Name : Tokenizer::Kind::Literal;
}

// A string goes on until a delimiter follows a quote other than its first.
size_t FindEndOfToken(std::string_view text) {
  size_t end = text.find_first_of(kDelimiters);
  if (!text.starts_with(kQuote)) return end;
  // In "a,b",3) the comma at 2 follows no quote, so the search resumes from the quote at 4 and
  // ends at the comma at 5.
  while (end != kNotFound && (end < 2 || text[end - 1] != kQuote)) {
    end = text.find_first_of(kDelimiters, text.find(kQuote, end));
  }
  return end;
}

}  // namespace

bool Tokenizer::IsName(std::string_view text) {
  return KindOf(text) == Kind::Name && text.find_first_of(kDelimiters) == kNotFound;
}

void Tokenizer::Advance() {
  const size_t end = FindEndOfToken(rest_);
  if (end == kNotFound) {
    token_ = {};
    return;
  }
  const std::string_view text = rest_.substr(0, end);
  token_ = {KindOf(text), text, rest_[end]};
  rest_.remove_prefix(end + 1);
}

bool Tokenizer::Accept(char delimiter) {
  if (token_.delimiter != delimiter) return false;
  Advance();
  return true;
}

bool Tokenizer::IsNext(char delimiter) const {
  const size_t next = rest_.find_first_of(kDelimiters);
  return next != kNotFound && rest_[next] == delimiter;
}

}  // namespace tq
