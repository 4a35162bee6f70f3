#pragma once

#include <cstdint>
#include <functional>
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
  // A job's plain code, once: the run answers its time, and the result is that of the last run, as the store's is read.
  // Both keep references to the workload.
  struct Job {
    std::function<double()> run;
    std::function<Table()> result;
  };

  // Keeps a reference to the workload.
  explicit Floors(const Workload& workload);

  // Of the job that has this name. For append, whose result is the frame and is checked in place, the result throws
  // when the last copy differs from the workload, and is empty otherwise.
  Job Get(std::string_view job) const;
  // Writing a file at that path of as many bytes as bytes() answers before each run, and syncing it to the disk. It has
  // no result.
  Job GetSave(std::string path, std::function<size_t()> bytes) const;

 private:
  const Workload& workload_;
  std::vector<uint32_t> region_codes_;  // in the order of the region's texts
  std::vector<std::string> regions_;    // by code
};

}  // namespace tq::bench
