// The example host: a small program that shows how an application uses the kernel.

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <string_view>
#include <vector>

#include "application.h"
#include "command_error.h"
#include "commands.h"
#include "query.h"

namespace tq::host {
namespace {

// What the shell sees.
constexpr int kFailed = 1;
// Differs from kFailed so that a script can tell a wrong command line from a command that ran and
// failed. The help text states both numbers.
constexpr int kMisused = 2;

// One row of the command table. FindCommand checks the number of arguments, not counting the
// command's name, against both limits before run is called, so a command can rely on having at
// least min_arguments of them.
struct Command {
  std::string_view name;
  std::string_view parameters;
  size_t min_arguments;
  size_t max_arguments;
  std::string_view summary;
  void (*run)(Arguments);
};

// Declared ahead because the table points to them, while PrintHelp itself walks the table.
void PrintHelp(Arguments);
void PrintVersion(Arguments);

// The parameters text serves only for the usage line, so the limits beside it must be kept in step
// by hand: "DOC [FRAME]" goes with 1 and 2. Run refers to "tour" and "help" by name, so those two
// rows must keep theirs.
constexpr Command kCommands[] = {
    {"tour", "", 0, 0, "Shows what the kernel does. This is the default.", RunTour},
    {"prompt", "", 0, 0, "Asks a question about the sample database, with a list of values to choose from.", RunPrompt},
    {"connect", "NAME CONNECT-STRING", 2, 2,
     "Stores a personal connection, such as DATABASE=/home/ann/sales.db. Without PASSWORD=, it asks for one.",
     RunConnect},
    {"connections", "", 0, 0, "Opens the list of stored connections, to add, edit, test or delete one.",
     RunConnections},
    {"query", "DOC FRAME CONNECTION SQL", 4, 4,
     "Fills a frame, and creates DOC if need be. CONNECTION is a stored name or a connect string.", RunQuery},
    {"column", "DOC FRAME NAME TYPE FORMULA", 5, 5,
     "Defines a computed column. TYPE is long, ulong, double, string, date, time, datetime or any.", RunColumn},
    {"frame", "DOC NAME FORMULA", 3, 3, "Defines a frame that a set operator derives from others.", RunFrame},
    {"show", "DOC [FRAME]", 1, 2, "Lists the frames, or prints one: as a table on a terminal, else with tabs.",
     RunShow},
    {"browse", "DOC", 1, 1, "Opens the three-pane window, to arrange columns and totals of a document's frames.",
     RunBrowse},
    {"help", "", 0, 0, "Lists the commands, as -h and --help do.", PrintHelp},
    {"--version", "", 0, 0, "Says which version of the kernel this is.", PrintVersion},
};

// The raw string starts with a line break, which sets the options apart from the last command's
// summary.
constexpr std::string_view kOptions = R"(
Options, anywhere on the line:
  -vars FILE   Answers prompts from a file, with one "question = answer" a line.
  -blind       Never opens a window.
  -user NAME   Logs on under that name, which must be your own.
  -replace     Stores each character of a database's text that code page 1252 lacks as the nearest that it has,
               "Łódź" as "Lódz", and says which columns changed. Without it, such a text fails the query.

It exits with 0 when it has done what was asked, 1 when it has failed, and 2 when the command line is wrong.
)";

std::string GetUsage(const Command& command) {
  return GetProgramName() + " " + std::string(command.name) + (command.parameters.empty() ? "" : " ") +
         std::string(command.parameters);
}

void PrintHelp(Arguments) {
  std::cout << "usage: " << GetProgramUsage() << "\n\n";
  for (const Command& command : kCommands) std::cout << GetUsage(command) << "\n    " << command.summary << '\n';
  std::cout << kOptions;
}

void PrintVersion(Arguments) { std::cout << "tqhost, of TQ Kernel " << TQ_KERNEL_VERSION << '\n'; }

bool AsksForHelp(std::string_view word) { return word == "-h" || word == "--help"; }

// The options that the kernel knows are gone from the words, so any other word with a '-' in front is a mistake.
const Command& FindCommand(const std::string& name, Arguments arguments) {
  // The table is searched before any test for a '-', because "--version" is a command itself.
  const Command* command = std::ranges::find(kCommands, name, &Command::name);
  if (command == std::end(kCommands)) {
    if (name.starts_with('-')) throw UsageError("there is no option " + name, GetProgramUsage());
    throw UsageError("there is no command \"" + name + "\"", GetProgramUsage());
  }
  // Comes before the count, so that a mistyped option is reported as such and not as one argument
  // too many. It applies to every argument: a formula given as -1 is taken for an option too.
  for (const std::string& word : arguments) {
    if (word.starts_with('-')) throw UsageError("there is no option " + word, GetUsage(*command));
  }
  if (arguments.size() < command->min_arguments) {
    throw UsageError("too few arguments for " + name, GetUsage(*command));
  }
  if (arguments.size() > command->max_arguments) {
    throw UsageError("too many arguments for " + name, GetUsage(*command));
  }
  return *command;
}

// Those of the host's own options that the kernel does not know.
void TakeHostOptions(std::vector<std::string>& words) {
  // std::erase removes every occurrence and returns how many there were, so the option may stand
  // anywhere and be repeated. It has to be gone before FindCommand, which would refuse it.
  SetReplacesLackingCharacters(std::erase(words, "-replace") != 0);
}

void Run(std::vector<std::string> words) {
  TakeHostOptions(words);
  // Comes after the host's options are taken, so a line with nothing but -replace still runs the
  // tour.
  if (words.empty()) words.emplace_back("tour");
  // Replaces the whole line, since "help" takes no arguments and "query -h" would otherwise fail
  // on those left over.
  if (std::ranges::any_of(words, AsksForHelp)) words = {"help"};
  // A view into words, so words must not change from here on and has to outlive the command.
  const Arguments arguments = Arguments(words).subspan(1);
  FindCommand(words.front(), arguments).run(arguments);
  // A full disk may show only when the buffer is written out. Without this check the program could
  // exit with 0 after losing output.
  if (!std::cout.flush()) throw CommandError("cannot write the output");
}

// A database's message may have several lines.
void Report(std::string text) {
  // The unsigned parameter spares the bytes from 0x80 up, as in UTF-8 letters, which a signed char
  // would make negative and so less than a blank.
  std::ranges::replace_if(
      text, [](unsigned char c) { return c < ' '; }, ' ');
  std::cerr << "tqhost: " << text << '\n';
}

// Turns each outcome into an exit code. The handler for usage errors stands first, so that a wrong
// command line ends with 2 and a usage line, and other standard exceptions end with 1.
int Main() {
  try {
    Run(GetCommandWords());
    return EXIT_SUCCESS;
  } catch (const UsageError& error) {
    Report(error.what());
    std::cerr << "usage: " << error.GetUsage() << "; " << GetProgramName() << " --help lists every command\n";
    return kMisused;
  } catch (const std::exception& error) {
    Report(error.what());
    return kFailed;
  }
}

}  // namespace
}  // namespace tq::host

int main() { return tq::host::Main(); }
