/*
 * Turns a text into a double by walking the items of a format and taking from the text what each
 * one accepts. NumberReader gathers digits, a point and an exponent in one string, notes the sign
 * apart, and converts the string at the end. StringToNumber needs settings to run it and passes on
 * only a finite result. A text without digits reads as zero, because the string starts as "0".
 */
#include <cmath>
#include <string>

#include "format/item_cursor.h"
#include "format/number_layout.h"
#include "format/scanner.h"
#include "os/decimal.h"
#include "utilkit/number_formatter.h"

namespace tq {
namespace {

// Collects a number's digits from a text. An item that the text does not have is simply left out.
class NumberReader {
 public:
  NumberReader(const TQLocale& settings, const TQFormat& format, const char* text)
      : settings_(settings),
        patterns_(settings),
        format_(format),
        is_grouped_(NumberLayout(patterns_, format).is_grouped),
        input_(TQTextView(text)) {}

  double Read() && {
    for (ItemCursor cursor(format_); const TQTimeFmt* item = cursor.Next();) {
      // Literal text is skipped by its length and not compared with the input.
      input_.Skip(cursor.GetTextBefore().size());
      if (input_.IsAtEnd()) break;
      // The sign is written next to the digits, wherever the format has them.
      ReadSign(settings_.GetNegativeSign().View());
      const FormatCode code = patterns_.ToNumberCode(item->GetCode());
      if (IsExponent(code)) {
        ReadExponent();
        break;
      }
      ReadItem(code);
    }
    const double magnitude = os::ParseDecimal(number_).value;
    return is_negative_ ? -magnitude : magnitude;
  }

 private:
  void ReadItem(FormatCode code) {
    switch (code) {
      case FormatCode::Sign:
        if (!ReadSign(settings_.GetNegativeSign().View())) input_.Accept(settings_.GetPositiveSign().View());
        break;
      case FormatCode::OptionalDigit:
      case FormatCode::Digit:
        ReadDigits();
        break;
      case FormatCode::DecimalSeparator:
        // A further separator is consumed but adds no second point.
        if (input_.AcceptStartOf(settings_.GetDecimalSeparator().View()) && !std::exchange(in_fraction_, true)) {
          number_ += '.';
        }
        break;
      case FormatCode::ThousandsSeparator:
        // Without a separator here, an opening parenthesis is tried, so the format "#,##0" reads
        // "(5)" as -5.
        if (input_.AcceptStartOf(settings_.GetThousandsSeparator().View())) break;
        [[fallthrough]];
      case FormatCode::OpenParenthesis:
        ReadSign(patterns_[FormatCode::OpenParenthesis]);
        break;
      case FormatCode::CloseParenthesis:
        if (input_.AcceptStartOf(patterns_[code])) break;
        [[fallthrough]];
      case FormatCode::CurrencySymbol:
        input_.AcceptStartOf(settings_.GetCurrencySymbol().View());
        break;
      case FormatCode::Space:
      case FormatCode::Tab:
        input_.SkipAll(Scanner::kWhiteSpace);
        break;
      default:
        input_.Skip(patterns_[code].size());
    }
  }

  bool ReadSign(std::string_view negative_sign) {
    const bool found = input_.AcceptStartOf(negative_sign);
    is_negative_ |= found;
    return found;
  }

  void ReadDigits() {
    // The first digit item takes the whole run, so later ones often find nothing left. In "1,234"
    // a grouped format drops the comma and gathers "1234".
    while (input_.IsAtOneOf(Scanner::kDigits)) {
      number_ += input_.SkipAll(Scanner::kDigits);
      if (is_grouped_ && !in_fraction_) SkipSeparatorBeforeDigit();
    }
  }

  void SkipSeparatorBeforeDigit() {
    // Looks ahead on a copy, so a separator with no digit after it stays in the input.
    Scanner ahead = input_;
    if (ahead.Accept(settings_.GetThousandsSeparator().View()) && ahead.IsAtOneOf(Scanner::kDigits)) input_ = ahead;
  }

  // Skips the letter, keeps a minus and passes over a plus: "E-3" adds "e-03" and "E+3" adds
  // "e03". The zero keeps the string a valid number when no digits follow.
  void ReadExponent() {
    input_.Skip(1);
    number_ += input_.IsAtOneOf("-") ? "e-0" : "e0";
    input_.SkipUpTo(Scanner::kDigits);
    number_ += input_.SkipAll(Scanner::kDigits);
  }

  const TQLocale& settings_;
  const CodePatterns patterns_;
  const TQFormat& format_;
  const bool is_grouped_;
  Scanner input_;

  std::string number_ = "0";  // converted in one go, so that it is rounded once
  bool in_fraction_ = false;
  bool is_negative_ = false;
};

}  // namespace
}  // namespace tq

TQSuccess TQNumberFormatter::StringToNumber(const char* text, double& value, const TQFormat& format) const {
  if (!settings_) return TQSuccess::Failure();
  const double number = tq::NumberReader(*settings_, format, text).Read();
  if (!std::isfinite(number)) return TQSuccess::Failure();
  value = number;
  return TQSuccess::Ok();
}
