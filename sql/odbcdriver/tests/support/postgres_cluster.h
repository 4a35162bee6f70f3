#pragma once

#include <sys/types.h>

#include <cstdint>
#include <string>
#include <vector>

namespace tq::test {

// A PostgreSQL server of the test program's own, in a temporary folder and on a free loopback port. For root it runs as
// "nobody". It dies with the thread that started it.
class PostgresCluster {
 public:
  static constexpr const char* kUser = "tester";
  // With all that connect strings and ODBC drivers treat specially.
  static constexpr const char* kPassword = "s3;cr}et%41+\\x";

  static bool IsInstalled();
  // Made when it is first asked for, and removed when the program ends.
  static PostgresCluster& Get();

  PostgresCluster(const PostgresCluster&) = delete;
  PostgresCluster& operator=(const PostgresCluster&) = delete;

  // Returns once the server takes connections. If it does not, GetLog says why.
  bool Start();
  // Without a word to its clients, as in a crash.
  void Stop();

  uint16_t GetPort() const { return port_; }
  // The connect string of its one database.
  std::string GetLogin() const;
  const std::string& GetLog() const { return log_; }

 private:
  PostgresCluster();
  ~PostgresCluster();

  pid_t Run(std::vector<std::string> command, const char* ready_text);

  std::string folder_;
  uint16_t port_ = 0;
  pid_t server_ = 0;
  std::string log_;
};

}  // namespace tq::test
