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

// The most that a job may take over what plain code takes for the same result.
inline constexpr double kFloorBound = 1.5;

// What a job took on the store and on another side, and the most that the ratio of the two may be; and what plain code
// took for it. A time that was not measured is 0.
struct Comparison {
  double GetRatio() const { return own_time / other_time; }
  double GetFloorRatio() const { return own_time / floor_time; }

  std::string job;
  double own_time = 0;
  double other_time = 0;
  double bound = 0;
  double floor_time = 0;
};

}  // namespace tq::bench
