/*
 * Translates a pattern from text into the 16-bit entries that the matcher walks, closed by kEnd.
 * TQCompileExpression rejects unusable arguments and then runs Compiler, which takes characters
 * off the front of rest_ and appends entries to codes_. The caller's table is written after the
 * whole pattern has compiled, so a bad pattern leaves it untouched. TQRegExp::Compile does this
 * with its own table and turns the result into the status that Match checks first.
 */
#include <algorithm>
#include <array>
#include <charconv>
#include <vector>

#include "corekit/c_string.h"
#include "corekit/regexp.h"
#include "corekit/text_view.h"
#include "patterns/regexp_codes.h"

namespace tq::regexp {
namespace {

class Compiler {
 public:
  explicit Compiler(std::string_view pattern) : rest_(pattern) {}

  // Nothing when the pattern is malformed, or needs more entries than that.
  std::optional<std::vector<uint16_t>> Compile(size_t max_size) {
    while (!rest_.empty()) {
      // Stopping at max_size, not beyond it, leaves room for kEnd: with a size of 4, three entries
      // may come before it.
      if (!CompileNext() || codes_.size() >= max_size) return std::nullopt;
    }
    codes_.push_back(kEnd);
    return std::move(codes_);
  }

 private:
  bool CompileNext() {
    const uint16_t code = kEnd | static_cast<uint8_t>(rest_[0]);
    if (IsRepetition(code)) return RepeatLastElement(code);

    // Remembered for a repetition that may follow, which has to go in front of this element.
    last_element_ = codes_.size();
    if (Take('[')) return CompileClass();
    // The ^ is an anchor at the very start and the $ at the very end; elsewhere, as in "a^b", they
    // are literals.
    if (code == kAnyCharacter || (code == kStartAnchor && codes_.empty()) ||
        (code == kEndAnchor && rest_.size() == 1)) {
      Take();
      codes_.push_back(code);
    } else {
      codes_.push_back(TakeLiteral());
    }
    return true;
  }

  bool RepeatLastElement(uint16_t repetition) {
    Take();
    // After an insertion last_element_ points at the repetition itself, so "a**" is refused here,
    // as is "^*". An element must exist already; TQCompileExpression sees to that by rejecting a
    // pattern that starts with a repetition.
    if (IsRepetition(codes_[last_element_]) || codes_[last_element_] == kStartAnchor) return false;
    // For "ab*" the entries a, b become a, *, b.
    codes_.insert(codes_.begin() + last_element_, repetition);
    return true;
  }

  bool CompileClass() {
    std::array<uint16_t, kClassSize - 1> bits{};
    // Byte 97, an "a", is bit 1 of entry 6.
    const auto add = [&bits](int byte) { bits[byte / kBitsPerEntry] |= 1 << byte % kBitsPerEntry; };
    const bool inverted = Take('^');

    for (std::optional<int> previous; !Take(']');) {
      if (rest_.empty()) return false;
      // A - with nothing before it, or right before the closing bracket, is a literal, as in
      // "[-a]" and "[a-]".
      if (previous && rest_.size() > 1 && rest_[1] != ']' && Take('-')) {
        const auto [low, high] = std::minmax({*previous, int{TakeLiteral()}});
        // The cap keeps add within the 256 bits, as previous is 256 after a range that ends at
        // 255.
        for (int byte = low + 1; byte <= std::min(high, UINT8_MAX); ++byte) add(byte);
        previous = high + 1;
      } else {
        previous = TakeLiteral();
        add(*previous);
      }
    }

    codes_.push_back(kClass);
    for (const uint16_t entry : bits) codes_.push_back(inverted ? ~entry : entry);
    return true;
  }

  uint8_t TakeLiteral() {
    constexpr std::string_view kEscapeLetters = "BEFNRST";
    constexpr std::string_view kEscapedCharacters = "\b\x1B\f\n\r \t";
    constexpr int kOctal = 8;
    constexpr int kHexadecimal = 16;

    // A backslash at the very end of the pattern stands for itself.
    if (const char c = Take(); c != '\\' || rest_.empty()) return c;
    if (rest_[0] >= '0' && rest_[0] <= '7') return TakeNumber(kOctal, 3);
    const char c = Take();
    // "\^A" gives 65 - 64, which is byte 1.
    if (c == '^' && !rest_.empty()) return MakeCharUpper(Take()) - '@';
    if (MakeCharUpper(c) == 'X') return TakeNumber(kHexadecimal, 2);
    // The letter's place in the first string picks the character in the second, in either case of
    // the letter. Others stand for themselves, so "\*" is a plain asterisk.
    const size_t letter = kEscapeLetters.find(MakeCharUpper(c));
    return letter == kEscapeLetters.npos ? c : kEscapedCharacters[letter];
  }

  uint8_t TakeNumber(int base, size_t max_digits) {
    uint32_t value = 0;
    const char* digits = rest_.data();
    rest_.remove_prefix(std::from_chars(digits, digits + std::min(max_digits, rest_.size()), value, base).ptr - digits);
    // Three octal digits reach 511, of which the low byte is kept: "\400" gives 0. With no digit
    // after "\x" the value stays 0 and nothing more is taken.
    return static_cast<uint8_t>(value);
  }

  char Take() {
    const char c = rest_[0];
    rest_.remove_prefix(1);
    return c;
  }

  bool Take(char expected) {
    const bool found = rest_.starts_with(expected);
    if (found) Take();
    return found;
  }

  std::string_view rest_;
  std::vector<uint16_t> codes_;
  size_t last_element_ = 0;
};

}  // namespace
}  // namespace tq::regexp

TQCompileResult TQCompileExpression(const char* pattern, uint16_t* table, size_t size) {
  const TQTextView text(pattern);
  // An empty pattern, or one of nothing but repetitions, gives npos and is turned away here too.
  if (text.find_first_not_of("*+?") != 0) return TQCompileResult::NoPattern;
  if (!table) return TQCompileResult::NoTable;
  const auto codes = tq::regexp::Compiler(text).Compile(size);
  if (!codes) return TQCompileResult::BadPattern;
  std::ranges::copy(*codes, table);
  return TQCompileResult::Compiled;
}

TQCompileResult TQRegExp::Compile(const char* pattern) {
  // In the order of TQCompileResult.
  constexpr std::array kStatuses{Status::Compiled, Status::NoPattern, Status::NoTable, Status::BadPattern};
  const TQCompileResult result = TQCompileExpression(pattern, table_.data(), table_.size());
  status_ = kStatuses[static_cast<size_t>(result)];
  return result;
}
