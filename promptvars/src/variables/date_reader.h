#pragma once

#include <optional>
#include <string_view>

#include "os/locale.h"
#include "utilkit/vorn_date_time.h"

namespace tq {

// Reads a date as people write one, with a time of day before or after it, and takes it to be in GMT: "1/31/96",
// "1996-01-31 14:30", "2 pm, Wednesday 31 Jan 1996".
//
// Day, month and year must all be there. They are taken in the locale's order unless the numbers themselves rule that
// out. Names are the locale's or English. A year of two digits lies between 1950 and 2049.
std::optional<TQVornDateTime> ReadDateTime(std::string_view text, const os::Locale& locale);

}  // namespace tq
