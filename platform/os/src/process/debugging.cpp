/*
 * Debug text goes to stderr as UTF-8; the break is a SIGTRAP, which by default ends a process
 * without a debugger.
 */
#include "os/debugging.h"

#include <csignal>
#include <cstdio>

#include "os/code_page.h"

namespace tq::os {

void WriteDebugText(std::string_view text) {
  const std::string utf8 = ToUtf8(text);
  std::fwrite(utf8.data(), 1, utf8.size(), stderr);
}

void BreakIntoDebugger() { std::raise(SIGTRAP); }

}  // namespace tq::os
