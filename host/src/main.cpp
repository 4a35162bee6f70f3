// The example host: a small program that shows how an application uses the kernel.

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <string_view>
#include <vector>

#include "application.h"
#include "commands.h"

namespace tq::host {
namespace {

struct Command {
  std::string_view name;
  std::string_view parameters;
  size_t min_arguments;
  size_t max_arguments;
  std::string_view summary;
  void (*run)(Arguments);
};

void PrintHelp(Arguments);

constexpr Command kCommands[] = {
    {"tour", "", 0, 0, "Shows what the kernel does. This is the default.", RunTour},
    {"--help", "", 0, 0, "Lists the commands.", PrintHelp},
};

std::string GetUsage(const Command& command) {
  return "tqhost " + std::string(command.name) + (command.parameters.empty() ? "" : " ") +
         std::string(command.parameters);
}

void PrintHelp(Arguments) {
  for (const Command& command : kCommands) std::cout << GetUsage(command) << "\n    " << command.summary << '\n';
}

const Command& FindCommand(const std::string& name, Arguments arguments) {
  const Command* command = std::ranges::find(kCommands, name, &Command::name);
  if (command == std::end(kCommands)) throw CommandError("there is no command \"" + name + "\"; try tqhost --help");
  if (arguments.size() < command->min_arguments || arguments.size() > command->max_arguments) {
    throw CommandError("usage: " + GetUsage(*command));
  }
  return *command;
}

void Run(std::vector<std::string> words) {
  if (words.empty()) words.emplace_back("tour");
  const Arguments arguments = Arguments(words).subspan(1);
  const Command& command = FindCommand(words.front(), arguments);
  const Application application;
  command.run(arguments);
  if (!std::cout.flush()) throw CommandError("cannot write the output");
}

}  // namespace
}  // namespace tq::host

int main(int argc, char** argv) {
  try {
    tq::host::Run({argv + 1, argv + argc});
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    std::cerr << "tqhost: " << error.what() << '\n';
    return EXIT_FAILURE;
  }
}
