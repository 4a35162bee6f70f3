#pragma once

#include <stdexcept>
#include <string>
#include <utility>

namespace tq::host {

// The usage line of the program as a whole.
inline constexpr char kUsage[] = "tqhost [-vars FILE] [-blind] [-user NAME] [-replace] COMMAND [ARGUMENT...]";

// Ends a command. The user sees its text, which is UTF-8, as one line, and the program exits with 1.
class CommandError : public std::runtime_error {
 public:
  using runtime_error::runtime_error;
  // The reason may be empty.
  CommandError(const std::string& what, const std::string& reason)
      : runtime_error(reason.empty() ? what : what + ": " + reason) {}
};

// A command line that asks for no command that exists, or not in the way that it takes. The user sees the text and
// then the usage line, and the program exits with 2.
class UsageError : public CommandError {
 public:
  UsageError(const std::string& what, std::string usage) : CommandError(what), usage_(std::move(usage)) {}

  const std::string& GetUsage() const { return usage_; }

 private:
  std::string usage_;
};

}  // namespace tq::host
