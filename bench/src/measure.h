#pragma once

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <string>
#include <vector>

#include "corekit/success.h"

namespace tq::bench {

inline void Require(bool condition, const std::string& what) {
  if (!condition) throw std::runtime_error("failed: " + what);
}

inline void Require(TQSuccess status, const std::string& what) { Require(status.IsSuccess(), what); }

// In milliseconds on the wall clock.
template <class Work>
double Time(Work work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

inline constexpr int kRuns = 5;

inline double Median(std::vector<double> times) {
  std::ranges::sort(times);
  return times[times.size() / 2];
}

// A run answers its own time, so that it can prepare and tidy up outside it.
template <class Run>
double MedianOfRuns(Run run) {
  std::vector<double> times(kRuns);
  std::ranges::generate(times, run);
  return Median(times);
}

// What a job took, and the most that the ratio of the two may be.
struct Comparison {
  double GetRatio() const { return own_time / other_time; }

  std::string job;
  double own_time = 0;
  double other_time = 0;
  double bound = 0;
};

}  // namespace tq::bench
