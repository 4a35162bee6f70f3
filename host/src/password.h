#pragma once

#include <string>

// A password that is asked for stays out of the command line, where `ps` and the shell's history would show it.

namespace tq::host {

// On a terminal: shows the question on stderr and reads one line without echo. Elsewhere: reads one line of standard
// input, without a question. Empty when the user gives none, or standard input is at its end.
std::string ReadPassword(const std::string& question);

}  // namespace tq::host
