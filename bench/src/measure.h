#pragma once

#include <algorithm>
#include <array>
#include <chrono>
#include <stdexcept>
#include <string>
#include <utility>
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

// A time is the median of at least this many runs, and of as many more as it takes for the runs of the quickest side
// to add up to kLeastTimeOfRuns, in milliseconds, so that a job of a few milliseconds is not judged on a few of them;
// but of no more than kMostRuns.
inline constexpr int kRuns = 5;
inline constexpr double kLeastTimeOfRuns = 200;
inline constexpr int kMostRuns = 51;

inline double Median(std::vector<double> times) {
  std::ranges::sort(times);
  const size_t middle = times.size() / 2;
  return times.size() % 2 == 1 ? times[middle] : (times[middle - 1] + times[middle]) / 2;
}

// Runs each side once in turn, again and again, so that whatever else the machine does meanwhile slows them alike; and
// answers the median of each side's times, in the order of the sides. A run answers its own time, so that it can
// prepare and tidy up outside it.
template <class... Run>
std::array<double, sizeof...(Run)> MediansInTurns(Run&&... runs) {
  constexpr size_t kSides = sizeof...(Run);
  std::array<std::vector<double>, kSides> times;
  std::array<double, kSides> totals{};
  for (int count = 1;; ++count) {
    size_t side = 0;
    ((times[side].push_back(runs()), totals[side] += times[side].back(), ++side), ...);
    const bool are_enough = count >= kRuns && std::ranges::min(totals) >= kLeastTimeOfRuns;
    if (are_enough || count == kMostRuns) break;
  }
  std::array<double, kSides> medians{};
  for (size_t side = 0; side < kSides; ++side) medians[side] = Median(std::move(times[side]));
  return medians;
}

template <class Run>
double MedianOfRuns(Run&& run) {
  return MediansInTurns(std::forward<Run>(run))[0];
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
