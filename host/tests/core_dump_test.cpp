// A password must not reach a core dump, even when the program is stopped while it waits for a server.

#include <arpa/inet.h>
#include <fcntl.h>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#include "os/environment.h"
#include "run_host.h"

namespace tq::test {
namespace {

constexpr char kPassword[] = "Zq7-unmistakable-pw";
constexpr int kWaitForClientMs = 30'000;

// A database server that takes a connection and never answers, so that a query waits there for as long as it is let.
class SilentServer {
 public:
  SilentServer() : listener_(socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
    socklen_t size = sizeof address;
    EXPECT_EQ(bind(listener_, reinterpret_cast<sockaddr*>(&address), size), 0);
    EXPECT_EQ(listen(listener_, 1), 0);
    getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size);
    port_ = ntohs(address.sin_port);
  }
  SilentServer(const SilentServer&) = delete;
  SilentServer& operator=(const SilentServer&) = delete;
  ~SilentServer() {
    if (client_ >= 0) close(client_);
    close(listener_);
  }

  int GetPort() const { return port_; }

  bool AwaitClient() {
    pollfd waiting{.fd = listener_, .events = POLLIN, .revents = 0};
    if (poll(&waiting, 1, kWaitForClientMs) != 1) return false;
    client_ = accept(listener_, nullptr, nullptr);
    return client_ >= 0;
  }

 private:
  int listener_;
  int client_ = -1;
  int port_ = 0;
};

// Started in a folder of its own, with no limit on the size of its core.
pid_t Start(const std::string& folder, const Words& words) {
  std::filesystem::create_directories(folder);
  std::vector<char*> arguments;
  for (const std::string& word : words) arguments.push_back(const_cast<char*>(word.c_str()));
  arguments.push_back(nullptr);
  const pid_t child = fork();
  if (child == 0) {
    const rlimit unlimited{RLIM_INFINITY, RLIM_INFINITY};
    const int nothing = open("/dev/null", O_RDWR);
    if (setrlimit(RLIMIT_CORE, &unlimited) != 0 || chdir(folder.c_str()) != 0 || nothing < 0) _exit(127);
    for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) dup2(nothing, stream);
    execv(arguments[0], arguments.data());
    _exit(127);
  }
  return child;
}

// True when it dumped its core.
bool Abort(pid_t child) {
  kill(child, SIGABRT);
  int status = 0;
  waitpid(child, &status, 0);
  return WIFSIGNALED(status) && WCOREDUMP(status);
}

// What the cores in the folder hold, end to end.
std::string ReadCores(const std::string& folder) {
  std::string cores;
  for (const auto& file : std::filesystem::directory_iterator(folder)) {
    if (file.path().filename().string().starts_with("core")) cores += ReadFile(file.path().string());
  }
  return cores;
}

// Only where the system writes a core into the folder of the process.
bool WritesCoresHere() {
  const std::string pattern = ReadFile("/proc/sys/kernel/core_pattern");
  if (pattern.starts_with('|') || pattern.find('/') != std::string::npos) return false;
  const std::string folder = SandboxPath("plain");
  const pid_t sleeper = Start(folder, {"/bin/sleep", "60"});
  usleep(100'000);  // until it runs the program
  return Abort(sleeper) && !ReadCores(folder).empty();
}

TEST(CoreDump, AQueryThatWaitsForAServerLeavesNoPasswordInACore) {
  if (!WritesCoresHere()) GTEST_SKIP() << "this system writes no core beside a process";
  SilentServer server;
  const std::string login = "SERVER=127.0.0.1;PORT=" + std::to_string(server.GetPort()) + ";USER=ann;DATABASE=x";
  const HostRun stored =
      RunInShell("printf '" + std::string(kPassword) + "\\n' | " + GetHostCommand({"connect", "Silent", login}));
  ASSERT_TRUE(stored.succeeded) << stored.errors;

  const std::string folder = SandboxPath("query");
  const pid_t query = Start(folder, {os::GetLibraryFolder() + "/../bin/tqhost", "-blind", "query",
                                     SandboxPath("silent.tq"), "rows", "Silent", "SELECT 1"});
  ASSERT_TRUE(server.AwaitClient()) << "the query never reached the server";
  usleep(200'000);  // until the driver waits for the answer
  Abort(query);
  EXPECT_EQ(ReadCores(folder).find(kPassword), std::string::npos);
}

}  // namespace
}  // namespace tq::test
