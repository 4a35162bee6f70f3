#pragma once

#include <span>
#include <stdexcept>
#include <string>

namespace tq::host {

// What follows the command's name, in UTF-8. Their number has been checked.
using Arguments = std::span<const std::string>;

// Ends a command. The user sees its text, as one line.
class CommandError : public std::runtime_error {
 public:
  using runtime_error::runtime_error;
};

// A command runs with the kernel started.
void RunTour(Arguments arguments);

}  // namespace tq::host
