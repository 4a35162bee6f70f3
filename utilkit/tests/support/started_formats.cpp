#include "support/started_formats.h"

#include "utilkit/format.h"
#include "utilkit/number_formatter.h"
#include "utilkit/time_zone.h"

namespace tq::test {

StartedFormats::StartedFormats(os::Locale locale, std::chrono::seconds zone_offset)
    : locale_(std::move(locale)), zone_(zone_offset) {
  // Zones are made once, and an earlier test of this process may have made them from the machine's.
  TQTimeZone::ReleaseAll();
  TQInitFormats();
}

StartedFormats::~StartedFormats() { TQTermFormats(); }

TQFormat CompileFormat(const char* pattern) {
  TQFormat format;
  TQString text = pattern;
  TQGetNumberFormatter()->CompilePattern(text, format);
  TQGetNumberFormatter()->NormalizeFormat(format);
  return format;
}

}  // namespace tq::test
