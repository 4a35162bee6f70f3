#pragma once

#include <cstdint>
#include <string_view>

#include "scaling.h"

// What a host's command meets: each is a process of its own, which loads its data and runs one job once, on memory
// that no earlier run has left behind.
namespace tq::bench {

// The most that the first run of a job in a fresh process may take over the runs after it in the same process.
inline constexpr double kFirstRunBound = 1.30;
// The most memory that a job may take at its peak, in bytes a row, above what the process held before it.
inline constexpr double kPeakBytesBound = 64;

struct FirstRuns {
  Checks ratios;      // the first run over the later ones, for each query job
  Checks peak_bytes;  // a row, above the data
};

// Runs each query job with that many rows in processes of their own, started from this program with the flag below.
FirstRuns CheckFirstRuns(uint32_t rows);

// The flag, followed by a job and a row count, that makes this program such a process.
inline constexpr std::string_view kFirstRunFlag = "--first-run-of";
// In that process: loads the workload, runs the job once and then again, and prints on one line the time of the first
// run, the median of the later ones, both in milliseconds, and the peak bytes of the first run above the data.
void PrintFirstRun(std::string_view job, uint32_t rows);

}  // namespace tq::bench
