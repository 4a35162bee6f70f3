/*
 * A static local reads the bias once, even if threads race here.
 */
#include "time/older_form.h"

#include "utilkit/time_zone.h"

int32_t tq::GetLegacyZoneOffset() {
  static const int32_t offset = TQTimeZone::GetCurrent()->GetStandardBias();
  return offset;
}
