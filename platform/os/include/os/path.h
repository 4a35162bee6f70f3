#pragma once

#include <string>
#include <string_view>

#include "os/export.h"

// Paths as text. Everything that takes a path accepts both "/" and "\", and every path that is produced has "/". All
// other bytes reach the disk unchanged.
namespace tq::os {

inline constexpr char kSeparator = '/';

TQ_EXPORT std::string NormalizeSeparators(std::string_view path);

// One separator between the two, unless the folder already ends with one. An empty folder stands for the root.
TQ_EXPORT std::string JoinPath(std::string_view folder, std::string_view name);

// Whether one of the path's components is "..", so that it may lead out of the folder that it is joined to.
TQ_EXPORT bool HasParentComponent(std::string_view path);

// Whether it is a single component that stays within the folder that it is joined to. "." is one.
TQ_EXPORT bool IsPlainName(std::string_view name);

}  // namespace tq::os
