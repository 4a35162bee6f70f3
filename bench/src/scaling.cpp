/*
 * Turns measurements of memory and time into checks, each a figure with the most it may be; the
 * caller prints and judges them. Memory is the growth in resident bytes around a step, divided by
 * the rows. The other figures are ratios of two times: another order of the input over random
 * order, ten times the size over the plain size, or the store over plain code. Job growth and
 * floors reuse times that were taken earlier, while the rest is measured here.
 */
#include "scaling.h"

#include <malloc.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <utility>

#include "cubestore/domain.h"
#include "jobs.h"
#include "os/large_memory.h"
#include "utilkit/dictionary.h"
#include "utilkit/set.h"

namespace tq::bench {
namespace {

constexpr double kFrameBytesBound = 80;
constexpr double kViewBytesBound = 5;
constexpr double kOrderBound = 3;
// Ten times the entries cost about 10 times as much in linear work, about 11.7 times when sorting
// 10 million instead of 1 million, and 100 times in quadratic work, which this bound catches.
constexpr double kGrowthBound = 20;

// Without what the C library and the store's large blocks keep of the memory that has been freed.
double GetResidentBytes() {
  malloc_trim(0);
  os::ReleaseKeptBlocks();
  double all_pages = 0;
  double resident_pages = 0;
  double file_pages = 0;
  // The first three fields of statm are the total, the resident and the shared pages, so the order
  // of reading matters.
  Require(!(std::ifstream("/proc/self/statm") >> all_pages >> resident_pages >> file_pages).fail(), "reading statm");
  return (resident_pages - file_pages) * static_cast<double>(getpagesize());
}

// Each size by itself, since a run of the larger leaves the heap in a state that would slow the next run of the
// smaller.
template <class Container, class Add>
Check CheckFilling(const char* name, uint32_t entries, Add add) {
  const auto time = [&](uint32_t count) {
    return MedianOfRuns([&] {
      // A fresh container for each run, made before the clock starts and destroyed after it stops,
      // so only the filling is timed.
      Container container;
      return Time([&] {
        // The keys are scattered but the same in each run, so both sizes start with the same
        // entries.
        for (uint32_t i = 0; i < count; ++i) add(container, static_cast<uint32_t>(Mix(i, 0)));
      });
    });
  };
  const double small = time(entries);
  return {name, time(kGrowth * entries) / small, kGrowthBound};
}

}  // namespace

Checks CheckMemory(const Application& application, const Workload::Sales& sales) {
  Document document(application);
  const auto bytes_per_row = [&](const auto& add) {
    const double before = GetResidentBytes();
    add();
    return (GetResidentBytes() - before) / sales.GetRowCount();
  };
  // A braced list is evaluated from left to right, which the formulas need: they name the sales
  // that the first entry appends. Each view is measured against the memory in use just before it.
  return {
      {"sales", bytes_per_row([&] { document.Append(sales); }), kFrameBytesBound},
      {"sorted view", bytes_per_row([&] { document.Derive("a", "SORT(sales,'A',sales/price)"); }), kViewBytesBound},
      {"view of all rows", bytes_per_row([&] { document.Derive("b", "SELECTION(sales,GREATER(sales/qty[],0))"); }),
       kViewBytesBound},
  };
}

Checks CheckSortOrders(const Application& application, const Workload::Sales& sales) {
  using Prices = std::vector<double>;
  const std::pair<const char*, void (*)(Prices&)> orders[] = {
      {"sorted", [](Prices& prices) { std::ranges::sort(prices); }},
      {"reversed", [](Prices& prices) { std::ranges::sort(prices, std::greater()); }},
      {"all equal", [](Prices& prices) { std::ranges::fill(prices, 1.0); }},
      {"rising, then falling",
       [](Prices& prices) {
         // An odd count puts the extra price in the falling part: 5 prices give 2 rising and 3
         // falling.
         const auto middle = prices.begin() + std::ssize(prices) / 2;
         std::sort(prices.begin(), middle);
         std::sort(middle, prices.end(), std::greater());
       }},
  };
  const double random_time = TimeSortByPrice(application, sales);
  Checks checks;
  for (const auto& [name, arrange] : orders) {
    // A copy for each order, so that one arrangement does not become the input of the next.
    Workload::Sales arranged = sales;
    arrange(arranged.price);
    checks.push_back({name, TimeSortByPrice(application, arranged) / random_time, kOrderBound});
  }
  return checks;
}

Checks CheckJobGrowth(std::span<const Comparison> jobs, std::span<const Comparison> larger) {
  Checks checks;
  // Pairs the jobs by index, so the first list must start with the jobs of the larger one, in the
  // same order.
  for (size_t i = 0; i < larger.size(); ++i) {
    checks.push_back({jobs[i].job, larger[i].own_time / jobs[i].own_time, kGrowthBound});
  }
  return checks;
}

Checks CheckFloors(std::span<const Comparison> jobs) {
  Checks checks;
  for (const Comparison& job : jobs) {
    // A floor time of 0 means that none was measured, and dividing by it would count as a missed
    // bound.
    if (job.floor_time > 0) checks.push_back({job.job, job.GetFloorRatio(), kFloorBound});
  }
  return checks;
}

Checks CheckContainerGrowth(uint32_t entries) {
  return {
      CheckFilling<TQDictionaryULong>("dictionary", entries,
                                      [](auto& map, uint32_t key) { map.SetAt(TQString(std::to_string(key)), key); }),
      CheckFilling<TQSetULong>("set", entries, [](auto& set, uint32_t key) { set.Add(key); }),
      CheckFilling<TQArrayULong>("array", entries, [](auto& array, uint32_t key) { array.Add(key); }),
      CheckFilling<TQDomain>("domain", entries,
                             [](auto& domain, uint32_t key) { domain.FindOrAdd(std::to_string(key)); }),
  };
}

}  // namespace tq::bench
