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

// Resident bytes for each row of "sales": of the frame, and of views of it.
Checks CheckMemory(const Application& application, const Workload::Sales& sales);
// The time to sort prices that come in some order, over that for random ones.
Checks CheckSortOrders(const Application& application, const Workload::Sales& sales);
// The time for ten times the rows, over that for so many.
Checks CheckJobGrowth(const Application& application, uint32_t rows, std::span<const Comparison> jobs);
Checks CheckContainerGrowth(uint32_t entries);

}  // namespace tq::bench
