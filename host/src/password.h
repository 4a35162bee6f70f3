#pragma once

#include <optional>
#include <string>

#include "os/secret_memory.h"

// A password that is asked for stays out of the command line, where `ps` and the shell's history would show it.

namespace tq::host {

// On a terminal: shows the question on stderr and reads one line without echo. Elsewhere: reads one line of standard
// input, without a question. An empty line is an answer: no password. Nothing when standard input ends before any
// answer, as it does at Ctrl-D.
std::optional<os::SecretBytes> ReadPassword(const std::string& question);

}  // namespace tq::host
