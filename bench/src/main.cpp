// Measures the local data store against SQLite: see docs/performance.md.

#include <charconv>
#include <cstdio>
#include <optional>
#include <span>
#include <string_view>

#include "fetch.h"
#include "first_runs.h"
#include "jobs.h"
#include "scaling.h"

namespace tq::bench {
namespace {

// Large enough for the bounds to count, so a run without arguments can fail on a missed one.
constexpr uint32_t kDefaultRows = 1'000'000;
// Workload divides the rows by 10 to get its customers and takes remainders by that count, so
// fewer than 10 rows would divide by zero. 100 rows give 10 customers.
constexpr uint32_t kFewestRows = 100;
// The larger runs take ten times as many: 1,000,000,000 rows still fit both the uint32_t count and
// the int32_t ids of the sales.
constexpr uint32_t kMostRows = 100'000'000;
// Below this, times are too short to be held to their bounds.
constexpr uint32_t kFewestRowsForBounds = 1'000'000;
// Runs the jobs' processes of their own alone.
constexpr std::string_view kFirstRunsFlag = "--first-runs";

// Accepts a text only when the number reaches its end, so "500x" is refused. An empty or
// overflowing text leaves the count at 0, which the range check then refuses.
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
    // A figure that is no number, as 0 / 0 would give, meets no bound.
    const bool is_missed = !(check.figure <= check.bound);
    missed += is_missed;
    std::printf("  %-22s %8.3f   at most %5.2f%s\n", check.name.c_str(), check.figure, check.bound,
                is_missed ? "   MISSED" : "");
  }
  std::printf("\n");
  // Shows this table before the next long measurement starts, even when the output goes to a file
  // or a pipe.
  std::fflush(stdout);
  return missed;
}

// Answers how many bounds were missed.
int PrintFirstRuns(const FirstRuns& runs, const FirstRuns& larger) {
  int missed = Print("First run in a process of its own, over the later runs there", runs.ratios);
  missed += Print("The same with ten times the rows", larger.ratios);
  missed += Print("Peak bytes a row of a job, above the data", runs.peak_bytes);
  missed += Print("The same with ten times the rows", larger.peak_bytes);
  return missed;
}

// Answers how many bounds were missed.
int Run(uint32_t rows) {
  // Before this process holds a workload of its own.
  const FirstRuns first_runs = CheckFirstRuns(rows);
  const FirstRuns larger_first_runs = CheckFirstRuns(kGrowth * rows);
  const Application application;
  const Workload workload(rows);
  int missed = Print("Bytes a row", CheckMemory(application, workload.sales));
  // Not const, because the fetch job joins the list further down.
  std::vector<Comparison> jobs = CompareWithSqlite(application, workload);
  missed += Print("Sorting, over the time for random input", CheckSortOrders(application, workload.sales));
  // The larger workload is a temporary that is freed at the end of this statement, so the later
  // steps do not run with its memory still held. Only its times are kept.
  const std::vector<Comparison> larger = CompareWithFloors(application, Workload(kGrowth * rows));
  missed += Print("Ten times the rows, over the time for these", CheckJobGrowth(jobs, larger));
  missed += Print("Ten times the entries, over the time for these", CheckContainerGrowth(rows));
  missed += Print("Over the time of plain code for the same result", CheckFloors(jobs));
  missed += Print("The same with ten times the rows", CheckFloors(larger));
  missed += PrintFirstRuns(first_runs, larger_first_runs);
  // Added last, so that an index below the size of the larger list still names the same job in
  // both lists.
  jobs.push_back(CompareFetch(application, workload.sales));

  Checks ratios;
  for (const Comparison& job : jobs) ratios.push_back({job.job, job.GetRatio(), job.bound});
  missed += Print("Over the time of SQLite, or for fetch of ODBC", ratios);
  for (size_t i = 0; i < jobs.size(); ++i) {
    const Comparison& job = jobs[i];
    // One line a job, its columns parted by spaces: name, own time, other time and their ratio, so
    // 30 ms against 60 ms ends in 0.500. The floor columns follow only where a floor was timed.
    std::printf("%s %.1f %.1f %.3f", job.job.c_str(), job.own_time, job.other_time, job.GetRatio());
    if (job.floor_time > 0) std::printf(" %.1f %.3f", job.floor_time, job.GetFloorRatio());
    // The fetch job has no partner in the larger list, so the index is checked before it is used.
    if (i < larger.size() && larger[i].floor_time > 0) {
      std::printf(" %.1f %.1f %.3f", larger[i].own_time, larger[i].floor_time, larger[i].GetFloorRatio());
    }
    std::printf("\n");
  }
  return missed;
}

}  // namespace
}  // namespace tq::bench

// Exits with 0 when the bounds are met or the run is too small to be held to them, with 1 for
// missed bounds or an exception, and with 2 for wrong arguments.
int main(int argc, char** argv) {
  using namespace tq::bench;
  const std::span<char*> arguments(argv + 1, static_cast<size_t>(argc - 1));
  // A job's process of its own; or those processes alone, without the rest of the benchmark.
  const bool is_first_run = arguments.size() == 3 && arguments[0] == kFirstRunFlag;
  const bool are_first_runs = !arguments.empty() && arguments[0] == kFirstRunsFlag;
  // Skips the flag and the job's name, or the flag alone, so that at most the row count should be
  // left. An unknown flag stays in the rest and fails to parse as a number.
  const std::span<char*> rest = arguments.subspan(is_first_run ? 2 : are_first_runs ? 1 : 0);
  const std::optional<uint32_t> rows = rest.empty()       ? kDefaultRows
                                       : rest.size() == 1 ? ParseRows(rest[0])
                                                          : std::nullopt;
  if (!rows) {
    std::fprintf(stderr, "Usage: tqbench [--first-runs] [<rows, from %u to %u>]\n", kFewestRows, kMostRows);
    return 2;
  }
  try {
    // This process only prints its own figures and judges no bounds, so it succeeds unless
    // something throws.
    if (is_first_run) {
      PrintFirstRun(arguments[1], *rows);
      return 0;
    }
    const int missed =
        are_first_runs ? PrintFirstRuns(CheckFirstRuns(*rows), CheckFirstRuns(kGrowth * *rows)) : Run(*rows);
    if (missed == 0) return 0;
    std::printf("%d bounds missed%s\n", missed, *rows < kFewestRowsForBounds ? ", which fails no run this small" : "");
    return *rows < kFewestRowsForBounds ? 0 : 1;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "tqbench: %s\n", error.what());
    return 1;
  }
}
