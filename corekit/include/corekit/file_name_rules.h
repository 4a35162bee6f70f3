#pragma once

#include <cstdint>

#include "os/export.h"

class TQString;

// The generations of operating system that the kernel tells apart.
enum class SystemKind : uint32_t {
  ShortNames = 1,
  LongNames = 2,
  EarlyWorkstation = 3,
  Desktop = 4,
  Workstation = 5,
};

// Linux has all that the last generation has, and counts as Workstation.
TQ_EXPORT SystemKind TQGetSystemKind();

TQ_EXPORT int32_t TQGetMaxFileNameLength(SystemKind system = TQGetSystemKind());

// Only ShortNames refuses anything: a base name over eight characters, blanks and most punctuation.
TQ_EXPORT bool TQIsValidFileName(const TQString& name, SystemKind system = TQGetSystemKind());

// Removes the white space in place, and tells whether one to eight letters, digits, "_" or "-" remain, with perhaps a
// "." and up to three more. A name that is refused may be left partly compacted.
TQ_EXPORT bool TQCheckShortFileName(char* name, bool extension_allowed);
