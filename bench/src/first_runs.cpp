#include "first_runs.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "jobs.h"
#include "os/large_memory.h"

extern char** environ;

namespace tq::bench {
namespace {

// One process varies by half from the next in what memory it is given, so the figures are medians of so many.
constexpr int kProcesses = 5;
// Begins the line of figures that such a process prints, among whatever else it may write.
constexpr char kFiguresMark[] = "first run:";
constexpr double kBytesPerKilobyte = 1024;

// In bytes: a field of /proc/self/status that counts kilobytes.
double ReadStatus(std::string_view field) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with(field) && line.size() > field.size() && line[field.size()] == ':') {
      return std::stod(line.substr(field.size() + 1)) * kBytesPerKilobyte;
    }
  }
  throw std::runtime_error("failed: reading " + std::string(field));
}

// Makes the peak resident size that of now.
void ResetPeak() {
  constexpr char kClearRefs[] = "/proc/self/clear_refs";
  constexpr char kResetPeak[] = "5";
  const int file = open(kClearRefs, O_WRONLY | O_CLOEXEC);
  const bool is_written = file >= 0 && write(file, kResetPeak, 1) == 1;
  const int error = errno;
  if (file >= 0) close(file);
  Require(is_written,
          std::string("resetting the peak resident size through ") + kClearRefs + ": " + std::strerror(error));
}

// How a process of its own ended where it did not end well.
std::string DescribeEnd(int status) {
  if (WIFSIGNALED(status)) return "ended by signal " + std::to_string(WTERMSIG(status));
  return "exited with status " + std::to_string(WEXITSTATUS(status));
}

struct FirstRun {
  double first = 0;  // ms
  double later = 0;  // ms, the median
  double peak_bytes = 0;
};

// Of this program, started again with the flag for the job.
FirstRun RunInProcess(const std::string& job, uint32_t rows) {
  int ends[2];
  Require(pipe2(ends, O_CLOEXEC) == 0, "making a pipe");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
  std::string program = "tqbench";
  std::string flag(kFirstRunFlag);
  std::string job_name = job;
  std::string row_count = std::to_string(rows);
  char* arguments[] = {program.data(), flag.data(), job_name.data(), row_count.data(), nullptr};
  pid_t child = 0;
  const int error = posix_spawn(&child, "/proc/self/exe", &actions, nullptr, arguments, environ);
  posix_spawn_file_actions_destroy(&actions);
  close(ends[1]);
  std::string output;
  char buffer[4096];
  ssize_t size = 0;
  while ((size = read(ends[0], buffer, sizeof(buffer))) != 0) {
    if (size > 0) {
      output.append(buffer, static_cast<size_t>(size));
    } else if (errno != EINTR) {
      break;
    }
  }
  close(ends[0]);
  const std::string what = "running " + job + " in a process of its own";
  Require(error == 0, what + ": " + std::strerror(error));
  int status = 0;
  Require(waitpid(child, &status, 0) == child, what + ": waiting for it");
  Require(WIFEXITED(status) && WEXITSTATUS(status) == 0, what + ": it " + DescribeEnd(status));
  Require(size == 0, what + ": reading its figures");

  const size_t mark = output.rfind(kFiguresMark);
  Require(mark != std::string::npos, "reading the figures of " + job);
  FirstRun run;
  std::istringstream figures(output.substr(mark + std::string_view(kFiguresMark).size()));
  Require(!(figures >> run.first >> run.later >> run.peak_bytes).fail(), "reading the figures of " + job);
  return run;
}

}  // namespace

FirstRuns CheckFirstRuns(uint32_t rows) {
  const std::vector<const char*> jobs = ListQueries();
  // The processes of the jobs take turns, so that whatever else the machine does meanwhile slows them alike.
  std::vector<std::vector<double>> ratios(jobs.size());
  std::vector<double> peaks(jobs.size());
  for (int process = 0; process < kProcesses; ++process) {
    for (size_t i = 0; i < jobs.size(); ++i) {
      const FirstRun run = RunInProcess(jobs[i], rows);
      ratios[i].push_back(run.first / run.later);
      peaks[i] = std::max(peaks[i], run.peak_bytes);
    }
  }
  FirstRuns checks;
  for (size_t i = 0; i < jobs.size(); ++i) {
    checks.ratios.push_back({jobs[i], Median(ratios[i]), kFirstRunBound});
    checks.peak_bytes.push_back({jobs[i], peaks[i] / rows, kPeakBytesBound});
  }
  return checks;
}

void PrintFirstRun(std::string_view job, uint32_t rows) {
  const Application application;
  const Workload workload(rows);
  Document document(application);
  document.Append(workload.sales);
  document.Append(workload.customers);
  const std::function<double()> run = GetQueryRun(document, job);
  // The large blocks that the appends freed are kept for a few seconds for the next of their sizes: a job is not to be
  // judged on whether it happens to ask for those. What the C library keeps stays, as loading the data would leave it.
  os::ReleaseKeptBlocks();
  const double before = ReadStatus("VmRSS");
  ResetPeak();
  const double first = run();
  const double peak_bytes = ReadStatus("VmHWM") - before;
  const double later = MedianOfRuns(run);
  std::printf("%s %.3f %.3f %.0f\n", kFiguresMark, first, later, peak_bytes);
}

}  // namespace tq::bench
