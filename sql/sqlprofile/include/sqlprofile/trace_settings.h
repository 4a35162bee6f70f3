#pragma once

#include <cstdint>

#include "corekit/string.h"
#include "corekit/success.h"

// Writes the message behind the date and time in GMT, if module 0, type 0, level 0 is traced.
TQ_EXPORT void TQSqlProfile_TraceLine(const TQString& message);

// The values of the section "Trace" in "SQLHUB". A level that is found is also traced; 7043 puts the SQL manager in its
// diagnostic mode.
TQ_EXPORT TQSuccess TQSqlProfile_GetTraceLevel(uint32_t& level);
TQ_EXPORT TQSuccess TQSqlProfile_GetTraceFileName(TQString& name);
