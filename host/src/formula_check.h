#pragma once

#include <string>

#include "corekit/string.h"
#include "cubestore/store.h"

namespace tq::host {

// The compiler says only that a text does not compile. This reads it as the compiler does, with the store's function
// dictionary and its frames' columns, and says what stops it first: a name that is no function, frame or column, a
// missing bracket, a blank within a name, or text after a closing bracket. Empty when it finds nothing wrong there.
std::string FindFormulaMistake(TQLDB& store, const TQString& text);

// The compiler passes over what follows a closing bracket up to the next delimiter, and all that follows the
// formula's last one: this names the first such text and where it is. Empty when there is none, or when another
// mistake comes first. For a text that has compiled: unlike the other, it refreshes no frame.
std::string FindIgnoredText(TQLDB& store, const TQString& text);

}  // namespace tq::host
