#pragma once

#include <string>

#include "corekit/string.h"
#include "cubestore/store.h"

namespace tq::host {

// The compiler says only that a text does not compile. This reads it as the compiler does, with the store's function
// dictionary and its frames' columns, and says what stops it first: a name that is no function, frame or column, a
// missing bracket, or a blank within a name. Empty when it finds nothing wrong there.
std::string FindFormulaMistake(TQLDB& store, const TQString& text);

}  // namespace tq::host
