#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string>

#include "format/grouping.h"
#include "format/item_cursor.h"
#include "format/number_layout.h"
#include "os/decimal.h"
#include "utilkit/number_formatter.h"

namespace tq {
namespace {

constexpr int kSignificantDigits = 16;
// From here on a number has more integer digits than significant ones.
constexpr double kLargeMagnitude = 1e16;

// digits[0].digits[1...] times ten to the exponent.
struct Decimal {
  explicit Decimal(double magnitude) {
    std::array<char, 32> buffer;
    char* const end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude,
                                    std::chars_format::scientific, kSignificantDigits - 1)
                          .ptr;
    char* const e = std::find(buffer.data(), end, 'e');
    std::from_chars(e[1] == '+' ? e + 2 : e + 1, end, exponent);
    digits.assign(buffer.data(), std::remove(buffer.data(), e, '.'));
    digits.erase(std::max<size_t>(digits.find_last_not_of('0') + 1, 1));
  }

  double GetMantissa() const { return os::ParseDecimal(digits.substr(0, 1) + '.' + digits.substr(1)).value; }

  std::string GetIntegerDigits() const {
    if (exponent < 0) return "0";
    std::string integer = digits;
    integer.resize(exponent + 1, '0');
    return integer;
  }

  std::string GetFractionDigits() const {
    if (exponent < 0) return std::string(-exponent - 1, '0') + digits;
    return digits.substr(std::min<size_t>(exponent + 1, digits.size()));
  }

  std::string digits;
  int exponent = 0;
};

// Adds half of the last place that is shown, so that cutting off the digits after it rounds.
Decimal Round(double magnitude, std::optional<int> decimals) {
  if (!decimals) return Decimal(magnitude);
  const double half = 0.5 * std::pow(0.1, *decimals);
  // Beyond the significant digits the conversion does the rounding, and the half would carry into the last of them.
  const bool is_significant = magnitude < std::pow(10.0, kSignificantDigits - 1 - *decimals);
  return Decimal(is_significant ? magnitude + half : magnitude);
}

// Writes a rounded number through the items of a format.
class NumberWriter {
 public:
  NumberWriter(const TQLocale& settings, const NumberLayout& layout, const Decimal& number, bool is_negative)
      : settings_(settings),
        patterns_(settings),
        layout_(layout),
        integer_(number.GetIntegerDigits()),
        fraction_(number.GetFractionDigits()),
        is_negative_(is_negative) {}

  std::string Write(const TQFormat& format) && {
    ItemCursor cursor(format);
    while (const TQTimeFmt* item = cursor.Next()) {
      text_ += cursor.GetTextBefore();
      AppendItem(patterns_.ToNumberCode(item->GetCode()));
    }
    text_ += cursor.GetRest();
    if (is_negative_ && !shows_sign_) text_.insert(digits_start_.value_or(0), settings_.GetNegativeSign().View());
    return std::move(text_);
  }

 private:
  enum class Part { Integer, Fraction, Finished };

  void AppendItem(FormatCode code) {
    switch (code) {
      case FormatCode::Sign:
        text_ += (is_negative_ ? settings_.GetNegativeSign() : settings_.GetPositiveSign()).View();
        shows_sign_ = true;
        break;
      case FormatCode::OpenParenthesis:
      case FormatCode::CloseParenthesis:
        if (is_negative_) text_ += patterns_[code];
        shows_sign_ = true;
        break;
      case FormatCode::OptionalDigit:
      case FormatCode::Digit:
        if (part_ == Part::Integer) AppendInteger();
        if (part_ == Part::Fraction) AppendDecimals(code);
        break;
      case FormatCode::DecimalSeparator:
        if (part_ == Part::Integer) StartFraction();
        text_ += settings_.GetDecimalSeparator().View();
        break;
      case FormatCode::ThousandsSeparator:
        break;
      default:
        if (IsExponent(code)) {
          part_ = Part::Finished;
        } else {
          text_ += patterns_[code];
        }
    }
  }

  // The first digit item stands for the whole integer part. Its groups are of three, whatever the settings say.
  void AppendInteger() {
    if (digits_start_) return;
    digits_start_ = text_.size();
    if (integer_.size() < layout_.min_integer_digits) {
      integer_.insert(0, layout_.min_integer_digits - integer_.size(), '0');
    }
    text_ += layout_.is_grouped ? GroupDigits(integer_, settings_.GetThousandsSeparator().View(), "3") : integer_;
  }

  // A format such as ".00" can do without an integer part only when that is zero.
  void StartFraction() {
    if (integer_ != "0") AppendInteger();
    part_ = Part::Fraction;
  }

  void AppendDecimals(FormatCode code) {
    if (code == FormatCode::Digit) {
      text_ += fraction_.empty() ? '0' : fraction_.front();
      fraction_.erase(0, 1);
    } else {
      text_ += fraction_;
      part_ = Part::Finished;
    }
  }

  const TQLocale& settings_;
  const CodePatterns patterns_;
  const NumberLayout& layout_;
  std::string integer_;
  std::string fraction_;  // what has not been written yet
  const bool is_negative_;

  std::string text_;
  Part part_ = Part::Integer;
  std::optional<size_t> digits_start_;
  bool shows_sign_ = false;
};

// Leaves the exponent, which rounding may raise, and gives the rounded mantissa.
Decimal SplitOffExponent(double magnitude, std::optional<int> decimals, int& exponent) {
  const Decimal exact(magnitude);
  const Decimal mantissa = Round(exact.GetMantissa(), decimals);
  const bool has_reached_ten = mantissa.exponent > 0;
  exponent = exact.exponent + (has_reached_ten ? 1 : 0);
  return has_reached_ten ? Decimal(1) : mantissa;
}

// An exponent of zero is left out, and any other takes as many digits as it has.
std::string SpellExponent(FormatCode code, int exponent) {
  if (exponent == 0) return {};
  const bool is_upper = code == FormatCode::SignedExponent || code == FormatCode::Exponent;
  const bool is_signed = code == FormatCode::SignedExponent || code == FormatCode::SignedLowerExponent;
  return std::string(is_upper ? "E" : "e") + (is_signed && exponent > 0 ? "+" : "") + std::to_string(exponent);
}

std::string WriteNumber(const TQLocale& settings, const TQFormat& format, double value) {
  const NumberLayout layout(CodePatterns(settings), format);
  int exponent = 0;
  const Decimal number = layout.exponent ? SplitOffExponent(std::abs(value), layout.decimals, exponent)
                                         : Round(std::abs(value), layout.decimals);
  std::string text = NumberWriter(settings, layout, number, value < 0).Write(format);
  if (layout.exponent) text += SpellExponent(*layout.exponent, exponent);
  return text;
}

}  // namespace
}  // namespace tq

TQSuccess TQNumberFormatter::NumberToString(double value, TQString& text, const TQFormat& format) const {
  if (!settings_ || !std::isfinite(value)) return TQSuccess::Failure();
  if (std::abs(value) < tq::kLargeMagnitude) {
    text = tq::WriteNumber(*settings_, format, value);
  } else {
    text.SetNumber(value);
  }
  return TQSuccess::Ok();
}
