// The question for a password on a terminal, which turns the terminal's echo off while it waits.

#include <fcntl.h>
#include <gmock/gmock.h>
#include <poll.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "os/environment.h"
#include "run_host.h"

namespace tq::test {
namespace {

using namespace std::chrono_literals;

constexpr int kPatienceMs = 30'000;

// tqhost on a terminal of its own, in the sandbox; this side reads what it writes there, and sees the terminal's
// settings.
class OnTerminal {
 public:
  explicit OnTerminal(const Words& words) {
    controller_ = posix_openpt(O_RDWR | O_NOCTTY);
    if (controller_ < 0 || grantpt(controller_) != 0 || unlockpt(controller_) != 0) return;
    const std::string terminal_name = ptsname(controller_);
    std::vector<std::string> arguments{os::GetLibraryFolder() + "/../bin/tqhost"};
    arguments.insert(arguments.end(), words.begin(), words.end());
    std::vector<char*> pointers;
    for (std::string& argument : arguments) pointers.push_back(argument.data());
    pointers.push_back(nullptr);
    child_ = fork();
    if (child_ == 0) {
      // The first terminal that a new session opens becomes its own.
      const int terminal = setsid() < 0 ? -1 : open(terminal_name.c_str(), O_RDWR);
      if (terminal < 0 || chdir(SandboxPath().c_str()) != 0) _exit(127);
      for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) dup2(terminal, stream);
      execv(pointers[0], pointers.data());
      _exit(127);
    }
  }
  OnTerminal(const OnTerminal&) = delete;
  OnTerminal& operator=(const OnTerminal&) = delete;
  ~OnTerminal() {
    if (child_ > 0) Stop(SIGKILL);
    if (controller_ >= 0) close(controller_);
  }

  // False when the program ends, or takes too long, before it has written the text.
  bool AwaitOutput(const std::string& text) {
    std::string output;
    char buffer[256];
    while (output.find(text) == std::string::npos) {
      pollfd waiting{.fd = controller_, .events = POLLIN, .revents = 0};
      if (poll(&waiting, 1, kPatienceMs) != 1) return false;
      const ssize_t count = read(controller_, buffer, sizeof buffer);
      if (count <= 0) return false;
      output.append(buffer, static_cast<size_t>(count));
    }
    return true;
  }

  bool Echoes() const {
    termios settings{};
    return tcgetattr(controller_, &settings) == 0 && (settings.c_lflag & ECHO) != 0;
  }

  bool AwaitEchoOff() const {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kPatienceMs);
    while (Echoes()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      std::this_thread::sleep_for(1ms);
    }
    return true;
  }

  // The signal that it died of, or 0 when it ended otherwise.
  int Stop(int signal_number) {
    kill(child_, signal_number);
    int status = 0;
    waitpid(child_, &status, 0);
    child_ = -1;
    return WIFSIGNALED(status) ? WTERMSIG(status) : 0;
  }

 private:
  int controller_ = -1;
  pid_t child_ = -1;
};

TEST(PasswordPrompt, GivesTheTerminalItsEchoBackWhenASignalEndsIt) {
  // Ctrl-C, kill, a terminal that goes away, and Ctrl-\.
  for (const int signal_number : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) {
    OnTerminal host({"connect", "Shop", "SERVER=localhost;USER=ann"});
    ASSERT_TRUE(host.AwaitOutput("Password for \"Shop\"")) << strsignal(signal_number);
    ASSERT_TRUE(host.AwaitEchoOff()) << strsignal(signal_number);
    EXPECT_EQ(host.Stop(signal_number), signal_number);
    EXPECT_TRUE(host.Echoes()) << strsignal(signal_number);
  }
}

}  // namespace
}  // namespace tq::test
