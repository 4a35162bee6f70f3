#include "password.h"

#include <termios.h>
#include <unistd.h>

#include <csignal>
#include <iostream>

#include "command_error.h"

namespace tq::host {
namespace {

termios saved_terminal;

// An interrupt while the echo is off would leave the terminal without it.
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
    previous_interrupt_ = std::signal(SIGINT, RestoreAndDie);
    previous_termination_ = std::signal(SIGTERM, RestoreAndDie);
  }
  EchoOff(const EchoOff&) = delete;
  EchoOff& operator=(const EchoOff&) = delete;
  ~EchoOff() {
    tcsetattr(STDIN_FILENO, TCSAFLUSH, &saved_terminal);
    std::signal(SIGINT, previous_interrupt_);
    std::signal(SIGTERM, previous_termination_);
  }

 private:
  void (*previous_interrupt_)(int) = SIG_DFL;
  void (*previous_termination_)(int) = SIG_DFL;
};

std::string ReadLine() {
  std::string line;
  std::getline(std::cin, line);
  if (std::cin.bad()) throw CommandError("cannot read the password from standard input");
  if (line.ends_with('\r')) line.pop_back();
  return line;
}

}  // namespace

std::string ReadPassword(const std::string& question) {
  if (!isatty(STDIN_FILENO)) return ReadLine();
  std::cerr << question << std::flush;
  const EchoOff echo_off;
  return ReadLine();
}

}  // namespace tq::host
