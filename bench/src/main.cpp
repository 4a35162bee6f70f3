// Measures the local data store against SQLite: see docs/performance.md.

#include <charconv>
#include <cstdio>
#include <optional>
#include <string_view>

#include "fetch.h"
#include "jobs.h"
#include "scaling.h"

namespace tq::bench {
namespace {

constexpr uint32_t kDefaultRows = 1'000'000;
constexpr uint32_t kFewestRows = 100;
constexpr uint32_t kMostRows = 100'000'000;

std::optional<uint32_t> ParseRows(std::string_view text) {
  uint32_t rows = 0;
  const bool is_number = std::from_chars(text.begin(), text.end(), rows).ptr == text.end();
  return is_number && rows >= kFewestRows && rows <= kMostRows ? std::optional(rows) : std::nullopt;
}

void Print(const char* title, const Checks& checks) {
  std::printf("%s\n", title);
  for (const Check& check : checks) {
    std::printf("  %-22s %8.3f   at most %5.2f%s\n", check.name.c_str(), check.figure, check.bound,
                check.figure > check.bound ? "   MISSED" : "");
  }
  std::printf("\n");
  std::fflush(stdout);
}

void Run(uint32_t rows) {
  const Application application;
  const Workload workload(rows);
  Print("Bytes a row", CheckMemory(application, workload.sales));
  std::vector<Comparison> jobs = CompareWithSqlite(application, workload);
  Print("Sorting, over the time for random input", CheckSortOrders(application, workload.sales));
  Print("Ten times the rows, over the time for these", CheckJobGrowth(application, rows, jobs));
  Print("Ten times the entries, over the time for these", CheckContainerGrowth(rows));
  jobs.push_back(CompareFetch(application, workload.sales));

  Checks ratios;
  for (const Comparison& job : jobs) ratios.push_back({job.job, job.GetRatio(), job.bound});
  Print("Over the time of SQLite, or for fetch of ODBC", ratios);
  for (const Comparison& job : jobs) {
    std::printf("%s %.1f %.1f %.3f\n", job.job.c_str(), job.own_time, job.other_time, job.GetRatio());
  }
}

}  // namespace
}  // namespace tq::bench

int main(int argc, char** argv) {
  using namespace tq::bench;
  const std::optional<uint32_t> rows = argc == 1 ? kDefaultRows : argc == 2 ? ParseRows(argv[1]) : std::nullopt;
  if (!rows) {
    std::fprintf(stderr, "Usage: tqbench [<rows, from %u to %u>]\n", kFewestRows, kMostRows);
    return 2;
  }
  try {
    Run(*rows);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "tqbench: %s\n", error.what());
    return 1;
  }
}
