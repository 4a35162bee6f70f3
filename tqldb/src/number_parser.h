#pragma once

#include <optional>
#include <string_view>

namespace tq {

// The number that a text stands for in arithmetic, or nothing. Blanks may surround the sign and the exponent, and the
// decimal separator is a point, a comma or the locale's. An empty text is 0, and an exponent alone is its power of ten.
std::optional<double> ParseNumber(std::string_view text);

}  // namespace tq
