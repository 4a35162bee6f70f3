#pragma once

#include <string>

#include "os/export.h"

namespace tq::test {

// How the plug-ins tell the test program, which defines it, what happens to them. False when the test wants that to
// fail.
TQ_EXPORT bool Note(const std::string& event);

}  // namespace tq::test
