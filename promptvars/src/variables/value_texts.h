#pragma once

#include <string_view>
#include <vector>

#include "corekit/string.h"

namespace tq {

inline constexpr char kQuote = '\'';
inline constexpr char kValueSeparator = ';';
inline constexpr std::string_view kBlanks = " \t";

// An empty result still points into the text.
std::string_view TrimBlanks(std::string_view text);
// As a variable's name is: of spaces only.
TQString TrimName(TQString name);

// The parts between the separators, without the blanks next to a separator. They point into the text.
std::vector<std::string_view> SplitValues(std::string_view text);

// What stands between the quotes of a quoted string, with each doubled quote made single.
TQString Undouble(std::string_view inside);

}  // namespace tq
