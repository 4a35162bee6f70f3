#include "password.h"

#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <iostream>

#include "command_error.h"

namespace tq::host {
namespace {

// More than any password that a person types, and one page of secret memory.
constexpr size_t kLongestPassword = 4000;

termios saved_terminal;

// A signal while the echo is off would leave the terminal without it.
extern "C" void RestoreAndDie(int signal_number) {
  tcsetattr(STDIN_FILENO, TCSAFLUSH, &saved_terminal);
  std::signal(signal_number, SIG_DFL);
  std::raise(signal_number);
}

class EchoOff {
 public:
  EchoOff() {
    if (tcgetattr(STDIN_FILENO, &saved_terminal) != 0) throw CommandError("cannot read the terminal's settings");
    termios quiet = saved_terminal;
    quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
    quiet.c_lflag |= ECHONL;
    if (tcsetattr(STDIN_FILENO, TCSAFLUSH, &quiet) != 0) throw CommandError("cannot turn the terminal's echo off");
    for (Handler& handler : handlers_) handler.previous = std::signal(handler.signal_number, RestoreAndDie);
  }
  EchoOff(const EchoOff&) = delete;
  EchoOff& operator=(const EchoOff&) = delete;
  ~EchoOff() {
    tcsetattr(STDIN_FILENO, TCSAFLUSH, &saved_terminal);
    for (const Handler& handler : handlers_) std::signal(handler.signal_number, handler.previous);
  }

 private:
  struct Handler {
    int signal_number;
    void (*previous)(int) = SIG_DFL;
  };

  // A terminal that goes away hangs the program up, and Ctrl-\ quits it as Ctrl-C interrupts it.
  Handler handlers_[4] = {{SIGINT}, {SIGTERM}, {SIGHUP}, {SIGQUIT}};
};

// One byte at a time, straight into the secret's own memory: a buffered stream would keep a copy of the line, and read
// beyond it.
std::optional<os::SecretBytes> ReadLine() {
  os::SecretBytes line(kLongestPassword);
  bool has_read = false;
  char byte = '\0';
  for (;;) {
    const ssize_t count = read(STDIN_FILENO, &byte, 1);
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) throw CommandError("cannot read the password from standard input");
    if (count == 0 && !has_read) return std::nullopt;
    if (count == 0 || byte == '\n') break;
    has_read = true;
    const bool fits = line.Append({&byte, 1});
    os::WipeBytes(&byte, 1);
    if (!fits) throw CommandError("the password is longer than " + std::to_string(kLongestPassword) + " bytes");
  }
  if (line.View().ends_with('\r')) line.ReduceSize(line.GetSize() - 1);
  return line;
}

}  // namespace

std::optional<os::SecretBytes> ReadPassword(const std::string& question) {
  if (!isatty(STDIN_FILENO)) return ReadLine();
  std::cerr << question << std::flush;
  const EchoOff echo_off;
  return ReadLine();
}

}  // namespace tq::host
