#include "failure.h"

#include "corekit/trace.h"
#include "utilkit/resource_string.h"

namespace tq {

TQSuccess ReportMissing(Missing what, const TQString& names) {
  constexpr TQTraceChannel kConfigurationTrace{TraceModule::SqlHub, 4, 0};
  if (kConfigurationTrace.IsOn()) {
    kConfigurationTrace.Trace(TQLoadResourceString(static_cast<uint16_t>(what), "sqlprofile") + names);
  }
  return TQSuccess::Failure();
}

}  // namespace tq
