#pragma once

#include <string>
#include <string_view>

#include "corekit/string.h"
#include "utilkit/format.h"

namespace tq {

// The form in which texts are searched: through the process's upper-case table, which also drops the commonest accents.
std::string FoldCase(std::string_view text);

TQString ApplyCase(std::string_view text, LetterCase style);

// The style in which a text is written, judged by its first two characters. It must not be empty.
LetterCase DetectCase(std::string_view text);

}  // namespace tq
