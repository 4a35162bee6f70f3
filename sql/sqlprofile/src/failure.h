#pragma once

#include <cstdint>

#include "corekit/string.h"
#include "corekit/success.h"

namespace tq {

// The numbers of their texts.
enum class Missing : uint16_t {
  ParameterFile = 22933,
  ExternalFile = 22934,
  Setting = 22935,
  RdbmsNames = 22937,
  DataFile = 22938,
};

// Traces what was not found, and for which names. Gives a failure.
TQSuccess ReportMissing(Missing what, const TQString& names);

}  // namespace tq
