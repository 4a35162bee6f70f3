#pragma once

#include "corekit/file_kind.h"
#include "os/export.h"

class TQDirectory;
class TQFileDescriptor;
class TQString;

// The file in the directory whose name is the base name and the current language's suffix or, failing that, the base
// name alone. Null when neither exists. The caller owns it, as if the file manager had made it.
TQ_EXPORT TQFileDescriptor* TQ_GetFileDescFromCurrLang(const TQString& base_name, FileKind kind,
                                                       const TQDirectory& directory);
