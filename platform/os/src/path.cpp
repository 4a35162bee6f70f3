/*
 * Handles paths purely as text: backslashes become kSeparator before anything is joined or
 * searched.
 */
#include "os/path.h"

#include <algorithm>

namespace tq::os {

std::string NormalizeSeparators(std::string_view path) {
  std::string normal(path);
  std::ranges::replace(normal, '\\', kSeparator);
  return normal;
}

std::string JoinPath(std::string_view folder, std::string_view name) {
  std::string path = NormalizeSeparators(folder);
  if (!path.ends_with(kSeparator)) path += kSeparator;
  return path + NormalizeSeparators(name);
}

bool HasParentComponent(std::string_view path) {
  // The added separators let "..", "../a" and "a/.." all match, while "a..b" does not.
  return (kSeparator + NormalizeSeparators(path) + kSeparator).find("/../") != std::string::npos;
}

}  // namespace tq::os
