/*
 * Treats paths purely as text, without asking the file system, and takes a backslash for a
 * separator.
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
  // The added separators let one search find ".." at either end too, while "a..b" becomes "/a..b/"
  // and does not match.
  return (kSeparator + NormalizeSeparators(path) + kSeparator).find("/../") != std::string::npos;
}

bool IsPlainName(std::string_view name) {
  using namespace std::string_view_literals;
  // The sv suffix keeps the NUL in the set.
  return !name.empty() && name != ".." && name.find_first_of("/\\\0"sv) == std::string_view::npos;
}

}  // namespace tq::os
