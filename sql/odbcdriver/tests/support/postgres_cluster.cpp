#include "support/postgres_cluster.h"

#include <fcntl.h>
#include <grp.h>
#include <netinet/in.h>
#include <pwd.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "sqlprofile/connect_string.h"

// PostgreSQL's ODBC driver loses the name of the client's encoding at each connect.
extern "C" [[gnu::visibility("default")]] const char* __lsan_default_suppressions() { return "leak:psqlodbca.so"; }

namespace tq::test {
namespace {

namespace fs = std::filesystem;

// Another program may take the port between its choice and its use.
constexpr int kAttempts = 3;

// Debian keeps the server's programs off the path, in a folder for each version.
std::string FindPrograms() {
  std::string found;
  std::error_code ignored;
  for (const fs::directory_entry& version : fs::directory_iterator("/usr/lib/postgresql", ignored)) {
    if (fs::exists(version.path() / "bin/initdb")) found = std::max(found, (version.path() / "bin/").string());
  }
  return found;
}

// Null when the server can run as the current user.
const passwd* GetServerUser() { return geteuid() == 0 ? getpwnam("nobody") : nullptr; }

uint16_t FindFreePort() {
  const int probe = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t size = sizeof address;
  auto* general = reinterpret_cast<sockaddr*>(&address);
  const bool found = bind(probe, general, size) == 0 && getsockname(probe, general, &size) == 0;
  close(probe);
  return found ? ntohs(address.sin_port) : 0;
}

}  // namespace

bool PostgresCluster::IsInstalled() { return !FindPrograms().empty(); }

PostgresCluster& PostgresCluster::Get() {
  static PostgresCluster cluster;
  return cluster;
}

PostgresCluster::PostgresCluster() {
  // Root's own temporary folder may be closed to others.
  const passwd* user = GetServerUser();
  folder_ = (user ? "/tmp" : fs::temp_directory_path()) / "tq-postgres-XXXXXX";
  if (!mkdtemp(folder_.data()) || (user && chown(folder_.c_str(), user->pw_uid, user->pw_gid) != 0)) std::abort();
  std::ofstream(folder_ + "/password") << kPassword;
  fs::permissions(folder_ + "/password", fs::perms::others_read, fs::perm_options::add);
  Run({"initdb", "--pgdata=data", "--no-sync", "--locale=C", "--encoding=UTF8", "--auth=scram-sha-256",
       "--pwfile=password", std::string("--username=") + kUser},
      nullptr);
}

PostgresCluster::~PostgresCluster() {
  Stop();
  std::error_code ignored;
  fs::remove_all(folder_, ignored);
}

bool PostgresCluster::Start() {
  for (int attempt = 0; attempt < kAttempts && server_ == 0; ++attempt) {
    if (port_ == 0 || attempt > 0) port_ = FindFreePort();
    server_ = Run({"postgres", "-D", "data", "-F", "-h", "127.0.0.1", "-k", "", "-p", std::to_string(port_)},
                  "ready to accept connections");
  }
  return server_ != 0;
}

void PostgresCluster::Stop() {
  if (server_ == 0) return;
  kill(server_, SIGQUIT);
  waitpid(server_, nullptr, 0);
  server_ = 0;
}

std::string PostgresCluster::GetLogin() const {
  TQConnectString login;
  login.SetValue("DATABASE", "postgres");
  login.SetValue("SERVER", "127.0.0.1");
  login.SetULong("PORT", port_);
  login.SetValue("USER", kUser);
  login.SetValue("PASSWORD", kPassword);
  return std::string(login.GetText().View());
}

// Logs what the program writes, until that text comes or the program ends. Gives its id while it runs, else 0.
pid_t PostgresCluster::Run(std::vector<std::string> command, const char* ready_text) {
  command.front().insert(0, FindPrograms());
  std::vector<char*> arguments;
  for (std::string& word : command) arguments.push_back(word.data());
  arguments.push_back(nullptr);
  const passwd* user = GetServerUser();
  int output[2];
  if (pipe2(output, O_CLOEXEC) != 0) return 0;

  const pid_t child = fork();
  if (child == 0) {
    dup2(output[1], STDOUT_FILENO);
    dup2(output[1], STDERR_FILENO);
    if (user && (setgroups(0, nullptr) != 0 || setgid(user->pw_gid) != 0 || setuid(user->pw_uid) != 0)) _exit(1);
    prctl(PR_SET_PDEATHSIG, SIGQUIT);
    if (chdir(folder_.c_str()) == 0) execv(arguments.front(), arguments.data());
    _exit(1);
  }

  close(output[1]);
  const size_t start = log_.size();
  bool is_ready = false;
  char buffer[BUFSIZ];
  for (ssize_t count = 0; !is_ready && (count = read(output[0], buffer, sizeof buffer)) > 0;) {
    log_.append(buffer, count);
    is_ready = ready_text && log_.find(ready_text, start) != std::string::npos;
  }
  close(output[0]);
  if (!is_ready && child > 0) waitpid(child, nullptr, 0);
  return is_ready ? child : 0;
}

}  // namespace tq::test
