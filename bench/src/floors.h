#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "table.h"
#include "workload.h"

namespace tq::bench {

// Plain code on the workload's own arrays that gives the result of a job: what the store's time is held against. Each
// is the kind of loop that a careful programmer writes for that job alone, on one thread. It holds the region as the
// store's indexed column does, a code for each row, and the rest as the workload does.
class Floors {
 public:
  // What a job took, in milliseconds, as the median of some runs; and its result, as the store's is read.
  struct Outcome {
    double time = 0;
    Table result;
  };

  // Keeps a reference to the workload.
  explicit Floors(const Workload& workload);

  // Of the job that has this name. Nothing for append, whose result is the frame and is checked in place: that throws
  // when the copy differs from the workload.
  Outcome Run(std::string_view job) const;
  double TimeAppend() const;
  // Writing a file of so many bytes at that path, and syncing it to the disk.
  double TimeSave(const std::string& path, size_t bytes) const;

 private:
  const Workload& workload_;
  std::vector<uint32_t> region_codes_;  // in the order of the region's texts
  std::vector<std::string> regions_;    // by code
};

}  // namespace tq::bench
