/*
 * Runs an Xvfb server as a child process and drives it with xdotool. The constructor waits until
 * the server has reported its display number through a pipe, and only then sets DISPLAY; without a
 * number, no display is set.
 */
#include "support/virtual_desktop.h"

#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>

#include "os/event_loop.h"

namespace tq::test {

using namespace std::chrono_literals;

VirtualDesktop::VirtualDesktop() {
  int ends[2];
  if (pipe(ends) != 0) return;
  const std::string write_end = std::to_string(ends[1]);
  server_ = fork();
  if (server_ == 0) {
    // Ends the server even if the test process dies without running the destructor.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    execlp("Xvfb", "Xvfb", "-displayfd", write_end.c_str(), "-screen", "0", "1024x768x24", "-dpi", "96", "-noreset",
           "-nolisten", "tcp", nullptr);
    _exit(EXIT_FAILURE);
  }
  // While this end stayed open here, the read below would never see the end of the pipe if the
  // server failed to start.
  close(ends[1]);

  // The server writes its number once it takes connections.
  std::string number;
  for (char digit = 0; read(ends[0], &digit, 1) == 1 && digit != '\n';) number += digit;
  close(ends[0]);
  if (!number.empty()) display_.emplace("DISPLAY", (':' + number).c_str());
}

VirtualDesktop::~VirtualDesktop() {
  // A failed fork leaves -1, which kill() would take as every process it may signal.
  if (server_ <= 0) return;
  kill(server_, SIGTERM);
  waitpid(server_, nullptr, 0);
}

void VirtualDesktop::Send(const std::string& command) {
  EXPECT_EQ(std::system(("xdotool " + command).c_str()), 0) << command;
}

void VirtualDesktop::Play(const std::vector<Step>& steps) {
  auto next = steps.begin();
  const os::EventId attempts = os::StartTimer(10ms, [&] {
    if (next != steps.end() && next->attempt()) ++next;
  });
  const os::EventId patience = os::StartTimer(3min, [&] {
    if (next != steps.end()) ADD_FAILURE() << "Waited in vain for " << next->awaited;
    next = steps.end();
    Send("mouseup 1 mousemove 0 0 click 1");  // which ends any drag or popup
  });
  os::RunEventLoopUntil([&] { return next == steps.end(); });
  os::CancelEvent(attempts);
  os::CancelEvent(patience);
}

}  // namespace tq::test
