#pragma once

#include <cstdint>

// Stored date-times have two forms. The present one opens with a marker; the older one has none, and its seconds are
// off by the standard bias of the zone.
namespace tq {

constexpr int32_t kDateTimeMarker = -42;

// What to subtract from the seconds of the older form: the standard bias that the current zone had at the first call.
int32_t GetLegacyZoneOffset();

}  // namespace tq
