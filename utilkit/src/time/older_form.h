#pragma once

#include <cstdint>

// Stored date-times have two forms. The present one opens with a marker; the older one has none, and its seconds are
// off by the standard bias of the zone.
namespace tq {

constexpr int32_t kDateTimeMarker = -42;

// Who reads the older form. Each takes the bias at its own first call, so that neither moves the other's.
enum class OlderFormReader { DateTime, DateTimeArray };

// What to subtract from the seconds of the older form: the standard bias that the current zone had when this reader
// first asked.
int32_t GetLegacyZoneOffset(OlderFormReader reader);

}  // namespace tq
