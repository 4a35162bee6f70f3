#pragma once

#include <cstdint>
#include <string_view>

namespace tq::containers {

// Runs at the speed of memory. A change within any one aligned group of eight bytes always changes it, and other
// accidents almost always do. It is no defence against forgery. Files store it, so it can never be altered.
uint64_t Checksum(std::string_view bytes);

}  // namespace tq::containers
