#pragma once

#include "agentbus/registered_agent.h"
#include "corekit/trace.h"

namespace tq::bus {

inline constexpr TQTraceChannel kTrace{TraceModule::Global, 0, 2};

inline TQSuccess TraceFailure(const TQString& text) {
  kTrace.Trace(text);
  return TQSuccess::Failure();
}

// Releases one agent on request. The trace does say "Init".
inline TQSuccess ReleaseOrTrace(TQRegisteredAgent& entry) {
  if (entry.Release().IsSuccess()) return TQSuccess::Ok();
  return TraceFailure("TQBus ReleaseEachAgent: Init Failure for :" + entry.GetLine());
}

}  // namespace tq::bus
