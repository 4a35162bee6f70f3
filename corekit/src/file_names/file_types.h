#pragma once

#include <string_view>

#include "corekit/file_kind.h"
#include "corekit/string.h"

// The answers of the process's TQFileTypeRegistry, for code that also runs before it is there and after it is gone.
namespace tq {

// Empty for a kind that has none.
TQString GetExtension(FileKind kind);
FileKind GetKindOfExtension(std::string_view extension);
DirectoryId GetKindDirectory(FileKind kind);

}  // namespace tq
