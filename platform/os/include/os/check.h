#pragma once

#include "os/export.h"

// TQ_CHECK(condition) and TQ_CHECK(condition, "message") hold a precondition that only a fault of the caller can break:
// an index within its array, a count that fits the buffer a loop writes. They are not for what outside input or the
// system may do, which is reported as a failure like any other.
//
// Where TQ_CHECKS is defined (the sanitize, threads, coverage and fuzz builds) the condition is evaluated once, and
// when it is false the condition, the file, the line and the message go to stderr, and the process aborts. Elsewhere
// (release) the condition is never evaluated, so it costs nothing and may be as slow as it likes, but it is still
// compiled, so it cannot fall out of step with the code around it. It must therefore have no effect that the code
// relies on. The message is a string literal. A condition with a comma outside parentheses needs parentheses of its
// own.
#ifdef TQ_CHECKS
#define TQ_CHECK(condition, ...) \
  (static_cast<bool>(condition) ? void(0) : ::tq::os::FailCheck(#condition, "" __VA_ARGS__, __FILE__, __LINE__))
#else
// The operand of sizeof is compiled and never run.
#define TQ_CHECK(condition, ...) static_cast<void>(sizeof(static_cast<bool>(condition)) + sizeof("" __VA_ARGS__))
#endif

namespace tq::os {

// What TQ_CHECK calls when its condition is false. An empty message is left out.
[[noreturn]] TQ_EXPORT void FailCheck(const char* condition, const char* message, const char* file, int line);

}  // namespace tq::os
