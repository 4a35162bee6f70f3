#include "paneshell/wnd.h"

#include <algorithm>
#include <vector>

#include "paneshell/pass_through.h"

namespace {

// A run of operations that take the same arguments.
struct Route {
  int32_t accessor;
  int32_t first_operation;
  int32_t last_operation;
  size_t argument_count;
  bool narrow = false;
};

// One of the two accessors that have the same operations stands for both.
constexpr int32_t kListedTwin = 1815;
constexpr int32_t kOtherTwin = 1813;

constexpr Route kRoutes[] = {
    {1814, 1573, 1573, 0},    {1814, 2394, 2394, 1},    {kListedTwin, 18, 21, 1}, {kListedTwin, 22, 24, 0},
    {kListedTwin, 25, 25, 1}, {kListedTwin, 26, 26, 0}, {kListedTwin, 27, 27, 2}, {kListedTwin, 28, 31, 1},
    {kListedTwin, 32, 32, 0}, {kListedTwin, 34, 35, 2}, {kListedTwin, 37, 37, 2}, {kListedTwin, 38, 38, 1},
    {kListedTwin, 39, 39, 2}, {1816, 48, 52, 1},        {1832, 48, 48, 2},        {1832, 49, 49, 2, true},
    {1832, 50, 50, 1, true},  {1832, 51, 51, 0},
};

const Route* FindRoute(int32_t accessor, int32_t operation) {
  if (accessor == kOtherTwin) accessor = kListedTwin;
  const Route* found = std::ranges::find_if(kRoutes, [&](const Route& route) {
    return route.accessor == accessor && operation >= route.first_operation && operation <= route.last_operation;
  });
  return found == std::end(kRoutes) ? nullptr : found;
}

}  // namespace

TQ_DEFINE_CLASS(C3PaneWnd, TQFirst);

std::optional<intptr_t> C3PaneWnd::PassThrough(int32_t accessor, int32_t operation,
                                               std::initializer_list<intptr_t> arguments) {
  const Route* route = FindRoute(accessor, operation);
  if (!pass_through_target_ || !route || route->argument_count != arguments.size()) return std::nullopt;
  std::vector<intptr_t> passed;
  for (const intptr_t argument : arguments) passed.push_back(route->narrow ? static_cast<int16_t>(argument) : argument);
  return pass_through_target_->Call(accessor, operation, passed);
}
