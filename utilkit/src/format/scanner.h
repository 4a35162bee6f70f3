#pragma once

#include <algorithm>
#include <string_view>

namespace tq {

// What is left of a text that is being read. Nothing moves past its end.
class Scanner {
 public:
  static constexpr std::string_view kDigits = "0123456789";
  static constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";

  explicit Scanner(std::string_view text) : rest_(text) {}

  std::string_view GetRest() const { return rest_; }
  bool IsAtEnd() const { return rest_.empty(); }
  bool IsAtOneOf(std::string_view characters) const { return !IsAtEnd() && characters.find(rest_[0]) != rest_.npos; }

  // Each of these gives what it has passed.
  std::string_view Skip(size_t count) {
    const std::string_view skipped = rest_.substr(0, count);
    rest_.remove_prefix(skipped.size());
    return skipped;
  }
  std::string_view SkipAll(std::string_view characters, size_t max_count = std::string_view::npos) {
    return Skip(std::min(rest_.find_first_not_of(characters), max_count));
  }
  std::string_view SkipUpTo(std::string_view characters) { return Skip(rest_.find_first_of(characters)); }

  // Passes the text if the whole of it comes next.
  bool Accept(std::string_view text) {
    if (!rest_.starts_with(text)) return false;
    Skip(text.size());
    return true;
  }

  // Passes as much of the text as comes next; true when that is one character at least.
  bool AcceptStartOf(std::string_view text) {
    return !Skip(std::ranges::mismatch(text, rest_).in1 - text.begin()).empty();
  }

 private:
  std::string_view rest_;
};

}  // namespace tq
