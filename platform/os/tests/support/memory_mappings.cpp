/*
 * Searches /proc/self/smaps for the mapping around an address and reads its flags.
 */
#include "support/memory_mappings.h"

#include <cstdint>
#include <fstream>
#include <sstream>

namespace tq::test {

std::optional<std::string> FindMappingFlags(const void* address) {
  const auto at = reinterpret_cast<uintptr_t>(address);
  std::ifstream smaps("/proc/self/smaps");
  bool is_inside = false;
  for (std::string line; std::getline(smaps, line);) {
    uintptr_t start = 0, end = 0;
    char dash = 0;
    // Only the line that opens a mapping starts with two hexadecimal numbers joined by a dash; the
    // others leave is_inside as it was. The end address is exclusive.
    if (std::istringstream(line) >> std::hex >> start >> dash >> end && dash == '-')
      is_inside = start <= at && at < end;
    if (is_inside && line.starts_with("VmFlags:")) return line.substr(line.find(':') + 1) + ' ';
  }
  return std::nullopt;
}

bool IsLeftOutOfCoreDumps(const void* address) {
  const std::optional<std::string> flags = FindMappingFlags(address);
  // The blanks on both sides match a whole flag, even the last, since FindMappingFlags adds one at
  // the end.
  return flags && flags->find(" dd ") != std::string::npos;
}

}  // namespace tq::test
