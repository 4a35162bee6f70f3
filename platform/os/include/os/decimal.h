#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "os/export.h"

// Floating-point numbers as text. The decimal point is always ".", whatever the C library's locale has been set to.
namespace tq::os {

// Like "%.*g" and "%.*f". An exponent has two digits at least.
TQ_EXPORT std::string FormatGeneral(double value, int significant_digits);
TQ_EXPORT std::string FormatFixed(double value, int decimals);

struct ParsedDecimal {
  double value = 0;
  // The characters used, leading white space included. 0 when the text does not start with a number.
  size_t length = 0;
};

// Reads white space, a sign, digits with an optional point, and an exponent: no hexadecimal, "inf" or "nan". A number
// too large for a double gives an infinity, one too small gives zero.
TQ_EXPORT ParsedDecimal ParseDecimal(std::string_view text);

}  // namespace tq::os
