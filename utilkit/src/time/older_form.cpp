/*
 * Remembers, for each reader of the older form, the standard bias found at its first call.
 */
#include "time/older_form.h"

#include "utilkit/time_zone.h"

namespace {

// The parameter is there to give each reader its own static.
template <tq::OlderFormReader>
int32_t FirstStandardBias() {
  static const int32_t offset = TQTimeZone::GetCurrent()->GetStandardBias();
  return offset;
}

}  // namespace

int32_t tq::GetLegacyZoneOffset(OlderFormReader reader) {
  return reader == OlderFormReader::DateTime ? FirstStandardBias<OlderFormReader::DateTime>()
                                             : FirstStandardBias<OlderFormReader::DateTimeArray>();
}
