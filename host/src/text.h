#pragma once

#include <string>
#include <string_view>

#include "corekit/string.h"

// The terminal speaks UTF-8, and the kernel code page 1252. Paths need no conversion.

namespace tq::host {

// Throws a CommandError for a character that the kernel lacks, which names the text as `what` says, such as "the
// connection's name".
TQString ToKernel(std::string_view utf8, std::string_view what = "an argument");
std::string ToTerminal(const TQString& text);

// What a name is given for. Formulas refer to frames and columns, and so those names must read as names there.
enum class NameKind { Connection, Frame, Column };

// Gives the name back, unless it is empty, has a blank at either end, or could not be used as its kind needs.
const TQString& CheckName(const TQString& name, NameKind kind);

// For a name in a message: converted, and in double quotes.
std::string Quote(const TQString& name);

}  // namespace tq::host
