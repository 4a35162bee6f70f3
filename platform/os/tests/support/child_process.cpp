#include "support/child_process.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <utility>

namespace tq::test {
namespace {

// So that a child which waits in vain fails its test instead of hanging it.
constexpr unsigned kSecondsToLive = 60;

}  // namespace

ChildProcess::ChildProcess(const std::function<bool(const std::function<void()>&)>& function) {
  int ready_pipe[2];
  if (pipe(ready_pipe) != 0 || (id_ = fork()) < 0) std::abort();
  if (id_ == 0) {
    alarm(kSecondsToLive);
    _exit(function([&] { close(ready_pipe[1]); }) ? EXIT_SUCCESS : EXIT_FAILURE);
  }
  close(ready_pipe[1]);
  for (char none; read(ready_pipe[0], &none, 1) != 0;) continue;
  close(ready_pipe[0]);
}

ChildProcess::~ChildProcess() {
  if (id_ == 0) return;
  kill(id_, SIGKILL);
  Succeeds();
}

bool ChildProcess::Succeeds() {
  int status = 0;
  return id_ != 0 && waitpid(std::exchange(id_, 0), &status, 0) > 0 && status == 0;
}

}  // namespace tq::test
