#pragma once

#include "tqldb/value.h"
#include "utilkit/format.h"
#include "utilkit/number_formatter.h"

namespace tq {

inline TQFormat CompilePattern(const TQNumberFormatter& formatter, TQString pattern) {
  TQFormat format;
  formatter.CompilePattern(pattern, format);
  return format;
}

// The text that write(formatter, text) makes with the process's formatter. Invalid when there is none, or that fails.
TQValue Formatted(auto write) {
  const TQNumberFormatter* formatter = TQGetNumberFormatter();
  TQString text;
  if (!formatter || !write(*formatter, text)) return ValueError::Invalid;
  return text;
}

}  // namespace tq
