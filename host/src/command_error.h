#pragma once

#include <stdexcept>
#include <string>

namespace tq::host {

// Ends a command. The user sees its text, which is UTF-8, as one line.
class CommandError : public std::runtime_error {
 public:
  using runtime_error::runtime_error;
  // The reason may be empty.
  CommandError(const std::string& what, const std::string& reason)
      : runtime_error(reason.empty() ? what : what + ": " + reason) {}
};

}  // namespace tq::host
