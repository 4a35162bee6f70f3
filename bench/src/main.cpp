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
// Below this, times are too short to be held to their bounds.
constexpr uint32_t kFewestRowsForBounds = 1'000'000;

std::optional<uint32_t> ParseRows(std::string_view text) {
  uint32_t rows = 0;
  const bool is_number = std::from_chars(text.begin(), text.end(), rows).ptr == text.end();
  return is_number && rows >= kFewestRows && rows <= kMostRows ? std::optional(rows) : std::nullopt;
}

// Answers how many bounds were missed.
int Print(const char* title, const Checks& checks) {
  std::printf("%s\n", title);
  int missed = 0;
  for (const Check& check : checks) {
    const bool is_missed = check.figure > check.bound;
    missed += is_missed;
    std::printf("  %-22s %8.3f   at most %5.2f%s\n", check.name.c_str(), check.figure, check.bound,
                is_missed ? "   MISSED" : "");
  }
  std::printf("\n");
  std::fflush(stdout);
  return missed;
}

// Answers how many bounds were missed.
int Run(uint32_t rows) {
  const Application application;
  const Workload workload(rows);
  int missed = Print("Bytes a row", CheckMemory(application, workload.sales));
  std::vector<Comparison> jobs = CompareWithSqlite(application, workload);
  missed += Print("Sorting, over the time for random input", CheckSortOrders(application, workload.sales));
  const std::vector<Comparison> larger = CompareWithFloors(application, Workload(kGrowth * rows));
  missed += Print("Ten times the rows, over the time for these", CheckJobGrowth(jobs, larger));
  missed += Print("Ten times the entries, over the time for these", CheckContainerGrowth(rows));
  missed += Print("Over the time of plain code for the same result", CheckFloors(jobs));
  missed += Print("The same with ten times the rows", CheckFloors(larger));
  jobs.push_back(CompareFetch(application, workload.sales));

  Checks ratios;
  for (const Comparison& job : jobs) ratios.push_back({job.job, job.GetRatio(), job.bound});
  missed += Print("Over the time of SQLite, or for fetch of ODBC", ratios);
  for (size_t i = 0; i < jobs.size(); ++i) {
    const Comparison& job = jobs[i];
    std::printf("%s %.1f %.1f %.3f", job.job.c_str(), job.own_time, job.other_time, job.GetRatio());
    if (job.floor_time > 0) std::printf(" %.1f %.3f", job.floor_time, job.GetFloorRatio());
    if (i < larger.size() && larger[i].floor_time > 0) {
      std::printf(" %.1f %.1f %.3f", larger[i].own_time, larger[i].floor_time, larger[i].GetFloorRatio());
    }
    std::printf("\n");
  }
  return missed;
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
    const int missed = Run(*rows);
    if (missed == 0) return 0;
    std::printf("%d bounds missed%s\n", missed, *rows < kFewestRowsForBounds ? ", which fails no run this small" : "");
    return *rows < kFewestRowsForBounds ? 0 : 1;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "tqbench: %s\n", error.what());
    return 1;
  }
}
