/*
 * Answers what right a command has by asking the source that the host has set. While none is set,
 * every command is granted.
 */
#include "widgetkit/rights.h"

#include "host_hook.h"

namespace tq::widgets {
namespace {

HostHook<RightsSource> rights_source;

}  // namespace

void SetRightsSource(RightsSource source) { rights_source.Set(std::move(source)); }

Right GetRight(int32_t command) {
  const RightsSource source = rights_source.Get();
  return source ? source(command) : Right::Granted;
}

}  // namespace tq::widgets
