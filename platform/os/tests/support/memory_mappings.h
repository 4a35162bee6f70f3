#pragma once

#include <optional>
#include <string>

// What the system says of this process's memory.
namespace tq::test {

// The flags that /proc/self/smaps gives the mapping which holds the address, each followed by a blank, or nothing when
// no mapping holds it.
std::optional<std::string> FindMappingFlags(const void* address);

// Whether core dumps leave out the page of the address.
bool IsLeftOutOfCoreDumps(const void* address);

}  // namespace tq::test
