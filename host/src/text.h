#pragma once

#include <string>
#include <string_view>

#include "corekit/string.h"

// The terminal speaks UTF-8, and the kernel code page 1252. Paths need no conversion.

namespace tq::host {

// Throws a CommandError for a character that the kernel lacks.
TQString ToKernel(std::string_view utf8);
std::string ToTerminal(const TQString& text);

// Gives the name back, unless it is empty or has a blank at either end.
const TQString& CheckName(const TQString& name);

// For a name in a message: converted, and in double quotes.
std::string Quote(const TQString& name);

}  // namespace tq::host
