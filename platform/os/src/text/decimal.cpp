/*
 * Formats and reads doubles with the standard character conversions, which do not depend on the
 * locale. Reading adds what those leave out: leading white space, a plus sign, and a value for
 * numbers out of range.
 */
#include "os/decimal.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>

#include "os/trim.h"

namespace tq::os {
namespace {

using Limits = std::numeric_limits<double>;

// A sign, the integer digits of the largest double, and a point. An exponent needs less.
constexpr size_t kRoomBesideDecimals = Limits::max_exponent10 + 3;
// This is 53 + 1021 = 1074, the number of decimals that the smallest double, 2^-1074, needs to be
// written exactly. Clamping to it keeps the output within the buffer.
constexpr int kMaxPrecision = Limits::digits - Limits::min_exponent;

std::string Format(double value, std::chars_format format, int precision) {
  char text[kRoomBesideDecimals + kMaxPrecision];
  return {text, std::to_chars(text, std::end(text), value, format, std::clamp(precision, 0, kMaxPrecision)).ptr};
}

// Tells overflow from underflow, for an unsigned number that a double cannot hold.
bool IsHuge(std::string_view number) {
  const std::string_view mantissa = number.substr(0, number.find_first_of("eE"));
  const auto point = static_cast<int64_t>(std::min(mantissa.find('.'), mantissa.size()));
  // A number out of range is not zero, so there is a digit to find. For "1e999" the sum is 1 - 0 +
  // 999, which is huge; for "100e-999" it is 3 - 0 - 999, which is not.
  const auto first_digit = static_cast<int64_t>(mantissa.find_first_not_of("0."));
  // Read as a double, an exponent of any length keeps its sign. The recursion ends there, since an
  // exponent has none itself.
  const double exponent = mantissa.size() < number.size() ? ParseDecimal(number.substr(mantissa.size() + 1)).value : 0;
  return static_cast<double>(point - first_digit) + exponent > 0;
}

}  // namespace

std::string FormatGeneral(double value, int significant_digits) {
  return Format(value, std::chars_format::general, significant_digits);
}

std::string FormatFixed(double value, int decimals) { return Format(value, std::chars_format::fixed, decimals); }

ParsedDecimal ParseDecimal(std::string_view text) {
  std::string_view rest = TrimLeft(text, kWhiteSpace);
  const bool negative = rest.starts_with('-');
  if (negative || rest.starts_with('+')) rest.remove_prefix(1);
  // This turns away "inf", "nan" and a second sign, which from_chars would accept.
  if (rest.empty() || (rest[0] != '.' && (rest[0] < '0' || rest[0] > '9'))) return {};

  double value = 0;
  const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), value);
  if (error == std::errc::invalid_argument) return {};
  if (error == std::errc::result_out_of_range) value = IsHuge({rest.data(), end}) ? Limits::infinity() : 0;
  // The length counts from the start of the text, so it includes the white space and the sign.
  return {negative ? -value : value, static_cast<size_t>(end - text.data())};
}

}  // namespace tq::os
