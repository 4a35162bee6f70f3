#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "document.h"
#include "measure.h"

namespace tq::bench {

// Times every job on the store, on SQLite and as plain code (see floors.h). Throws when their results differ.
std::vector<Comparison> CompareWithSqlite(const Application& application, const Workload& workload);
// The same jobs in the same order, on the store and as plain code alone.
std::vector<Comparison> CompareWithFloors(const Application& application, const Workload& workload);
// The names of the jobs that query the workload and give a result, in the order in which they are timed.
std::vector<const char*> ListQueries();
// One run of the query of that name on a document that holds the workload, which answers its time and leaves nothing
// behind. Keeps a reference to the document. Throws for a name that is not a query's.
std::function<double()> GetQueryRun(Document& document, std::string_view name);
// The job "sort1".
double TimeSortByPrice(const Application& application, const Workload::Sales& sales);

}  // namespace tq::bench
