#pragma once

#include <cstddef>
#include <optional>

#include "format/codes.h"

namespace tq {

// What has to be known of a whole number format before its first item can be written or read.
struct NumberLayout {
  NumberLayout(const CodePatterns& patterns, const TQFormat& format);

  size_t min_integer_digits = 0;
  bool is_grouped = false;
  // Nothing when every digit is shown.
  std::optional<int> decimals = 0;
  std::optional<FormatCode> exponent;
};

}  // namespace tq
