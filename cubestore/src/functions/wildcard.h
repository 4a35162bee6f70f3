#pragma once

#include "corekit/string.h"

namespace tq {

// Whether the whole text matches, case and all. "?" stands for one character and "*" for any number of them, but:
//
// - where the text has that very character, a wildcard matches just that;
// - the character after a "*" is looked for literally, even when it is a wildcard;
// - a backslash is skipped, and escapes nothing.
bool MatchesWildcards(const TQString& text, const TQString& pattern);

}  // namespace tq
