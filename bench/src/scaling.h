#pragma once

#include <span>
#include <string>
#include <vector>

#include "document.h"
#include "measure.h"

// How the store's needs depend on its input.
namespace tq::bench {

// A figure, and the most that it may be.
struct Check {
  std::string name;
  double figure = 0;
  double bound = 0;
};

using Checks = std::vector<Check>;

// How many times the rows the larger run has.
inline constexpr uint32_t kGrowth = 10;

// Resident bytes for each row of "sales": of the frame, and of views of it.
Checks CheckMemory(const Application& application, const Workload::Sales& sales);
// The time to sort prices that come in some order, over that for random ones.
Checks CheckSortOrders(const Application& application, const Workload::Sales& sales);
// The time for ten times the rows, over that for so many.
// Of each job that the larger run timed too, the time there over the time here.
Checks CheckJobGrowth(std::span<const Comparison> jobs, std::span<const Comparison> larger);
// The store's time over that of plain code, for each job that has a floor.
Checks CheckFloors(std::span<const Comparison> jobs);
Checks CheckContainerGrowth(uint32_t entries);

}  // namespace tq::bench
