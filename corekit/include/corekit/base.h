#pragma once

#include <cstdint>

#include "corekit/success.h"
#include "os/export.h"

// The one application that may start over another, and that another may start over. It runs with tracing on.
inline constexpr uint16_t kTQDiagnosticApplication = 5;

// Brings up the services of the base library. A second start without a stop shows a box and fails. After a failure
// part way, as after a success, the caller owes a TQBaseStop. The flag is reserved.
TQ_EXPORT TQSuccess TQBaseStart(uint16_t application_id, int32_t flag = 0);

// Takes down whichever services are up.
TQ_EXPORT void TQBaseStop();

// Whether TQBaseStop has ever run in this process.
TQ_EXPORT bool TQHasBaseStopped();

// An address that identifies the base library among the process's modules.
TQ_EXPORT const void* TQGetInstanceHandle();
TQ_EXPORT void TQSetInstanceHandle(const void* handle);
