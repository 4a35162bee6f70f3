#pragma once

#include <vector>

#include "document.h"
#include "measure.h"

namespace tq::bench {

// Times every job on the store, on SQLite and as plain code (see floors.h). Throws when their results differ.
std::vector<Comparison> CompareWithSqlite(const Application& application, const Workload& workload);
// The same jobs in the same order, on the store and as plain code alone.
std::vector<Comparison> CompareWithFloors(const Application& application, const Workload& workload);
// The job "sort1".
double TimeSortByPrice(const Application& application, const Workload::Sales& sales);

}  // namespace tq::bench
