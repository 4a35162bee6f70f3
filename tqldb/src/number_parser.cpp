/*
 * Reads a text once from left to right: sign, digits, fraction, exponent, with blanks allowed at
 * the end. Each helper of NumberParser removes what it has read from the front of rest_, so Parse
 * must call them in the order of the grammar. Anything left over, or a value that is not finite,
 * gives nothing.
 */
#include "number_parser.h"

#include <cmath>

#include "corekit/string.h"
#include "utilkit/locale.h"
#include "utilkit/number_formatter.h"

namespace tq {
namespace {

constexpr double kBase = 10;
constexpr double kFirstDecimalPlace = 0.1;

std::string_view LocaleSeparator() {
  TQLocale* locale = nullptr;
  if (const TQNumberFormatter* formatter = TQGetNumberFormatter()) formatter->GetCurrentLocale(locale);
  // Only the first byte of the separator counts. Without a locale the set is empty and matches
  // nothing.
  return locale ? locale->GetDecimalSeparator().View().substr(0, 1) : std::string_view();
}

// Digits are added up one by one, rounding errors and all: stored results were computed that way.
class NumberParser {
 public:
  explicit NumberParser(std::string_view text) : rest_(text) {}

  std::optional<double> Parse() {
    const double sign = ReadSign();
    // Kept apart from the value, which is 0 both for "0" and for no digits at all.
    bool has_digits = AtDigit();
    double value = ReadInteger();
    if (AcceptOneOf(".,") || AcceptOneOf(LocaleSeparator())) {
      // "5." and ".5" pass, but a separator alone does not.
      if (!has_digits && !AtDigit()) return std::nullopt;
      has_digits = true;
      for (double place = kFirstDecimalPlace; AtDigit(); place *= kFirstDecimalPlace) value += ReadDigit() * place;
    }

    SkipBlanks();
    if (AcceptOneOf("Ee")) {
      const std::optional<double> scale = ReadScale();
      if (!scale) return std::nullopt;
      // "2e3" gives 2 * 1000, and "e3" gives 1000.
      value = has_digits ? value * *scale : *scale;
    } else if (!has_digits) {
      return std::nullopt;
    }

    SkipBlanks();
    if (!rest_.empty() || !std::isfinite(value)) return std::nullopt;
    return sign * value;
  }

 private:
  bool AcceptOneOf(std::string_view characters) {
    if (rest_.empty() || characters.find(rest_.front()) == std::string_view::npos) return false;
    rest_.remove_prefix(1);
    return true;
  }

  void SkipBlanks() {
    while (rest_.starts_with(' ')) rest_.remove_prefix(1);
  }

  bool AtDigit() const { return !rest_.empty() && rest_.front() >= '0' && rest_.front() <= '9'; }

  int ReadDigit() {
    const int digit = rest_.front() - '0';
    rest_.remove_prefix(1);
    return digit;
  }

  double ReadSign() {
    SkipBlanks();
    const bool negative = rest_.starts_with('-');
    AcceptOneOf("+-");
    SkipBlanks();
    return negative ? -1 : 1;
  }

  double ReadInteger() {
    double value = 0;
    while (AtDigit()) value = value * kBase + ReadDigit();
    return value;
  }

  std::optional<double> ReadScale() {
    const double sign = ReadSign();
    if (!AtDigit()) return std::nullopt;
    const double scale = std::pow(kBase, sign * ReadInteger());
    // Without this, "1e-400" would pass as 0.
    if (scale == 0 || std::isinf(scale)) return std::nullopt;
    return scale;
  }

  std::string_view rest_;
};

}  // namespace

// A text of blanks alone is not empty: it reaches the parser, which finds no digits and gives
// nothing.
std::optional<double> ParseNumber(std::string_view text) { return text.empty() ? 0.0 : NumberParser(text).Parse(); }

}  // namespace tq
