#pragma once

#include <cstdint>

#include "os/export.h"

// How the process runs. Both flags are 0 until they are set, and any thread may use them.

// A blind process has no user interface: nothing may ask the user.
TQ_EXPORT bool TQIsBlind();
TQ_EXPORT uint32_t Get_bApplicationIsBlind();
TQ_EXPORT void Set_bApplicationIsBlind(uint32_t flag);

// The host says whether it is a batch program.
TQ_EXPORT bool TQIsBatch();
TQ_EXPORT uint32_t Get_bApplicationIsBatch();
TQ_EXPORT void Set_bApplicationIsBatch(uint32_t flag);
