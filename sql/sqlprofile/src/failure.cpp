/*
 * Turns something missing into a failure for the caller; its text is loaded only while the
 * configuration trace is on.
 */
#include "failure.h"

#include "corekit/trace.h"
#include "utilkit/library_texts.h"

namespace tq {

TQSuccess ReportMissing(Missing what, const TQString& names) {
  constexpr TQTraceChannel kConfigurationTrace{TraceModule::SqlHub, 4, 0};
  constexpr TQLibraryTexts<Missing> kTexts{"sqlprofile"};
  if (kConfigurationTrace.IsOn()) kConfigurationTrace.Trace(kTexts.Load(what) + names);
  return TQSuccess::Failure();
}

}  // namespace tq
