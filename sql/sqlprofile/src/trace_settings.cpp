/*
 * Reads the trace level and file name from the "Trace" subsection of the profile's root section,
 * and writes time-stamped lines to a debug channel, among them one for each level that it finds.
 */
#include "sqlprofile/trace_settings.h"

#include <cstdio>

#include "corekit/trace.h"
#include "sqlprofile/sections.h"
#include "utilkit/vorn_time.h"

namespace {

constexpr TQTraceChannel kStampedTrace{TraceModule::Debug, 0, 0};

TQRegisterySection GetTraceSection() { return TQSqlProfile_GetRootSection().GetSubSection("Trace"); }

}  // namespace

void TQSqlProfile_TraceLine(const TQString& message) {
  if (!kStampedTrace.IsOn()) return;
  const TQVornTime now = TQVornTime::Now();
  TQVornDate today;
  now.GetDate(today);

  // Room for six numbers of five digits, the widest that 16 bits can print, and for the null that
  // sizeof counts.
  char stamp[sizeof "65535/65535/65535 65535:65535:65535 >>>"];
  std::snprintf(stamp, sizeof stamp, "%02u/%02u/%04u %02u:%02u:%02u >>>", today.GetDay(), today.GetMonth(),
                today.GetYear(), now.GetHour(), now.GetMinute(), now.GetSecond());
  kStampedTrace.Trace(stamp + message + '\n');
}

TQSuccess TQSqlProfile_GetTraceLevel(uint32_t& level) {
  const TQSuccess found = GetTraceSection().GetLongValue("Level", level);
  if (found.IsSuccess()) {
    TQString line = "Level:";
    line.AppendNumber(level);
    TQSqlProfile_TraceLine(line);
  }
  return found;
}

TQSuccess TQSqlProfile_GetTraceFileName(TQString& name) { return GetTraceSection().GetStringValue("Filename", name); }
