#include "os/check.h"

#include <cstdio>
#include <cstdlib>

namespace tq::os {

void FailCheck(const char* condition, const char* message, const char* file, int line) {
  // One call, so that lines of two threads that fail at once do not mingle.
  std::fprintf(stderr, "%s:%d: check failed: %s%s%s\n", file, line, condition, *message ? ": " : "", message);
  std::abort();
}

}  // namespace tq::os
