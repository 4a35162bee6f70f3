#pragma once

#include "os/export.h"

class TQDirectory;
class TQString;

// The sub-directory of that name, or of its first eight characters when the parent's volume cannot hold the name and an
// extension. The caller owns it, as if the file manager had made it. Both also tell whether case counts on that volume.
//
// Null without a parent, and for a name that is empty or absolute or has a ".." in it. "." is the parent itself.

// Null as well when it does not exist.
TQ_EXPORT TQDirectory* TQ_GetShortFileDesc(const TQDirectory* parent, const TQString& name, bool& case_sensitive);
// Makes it when it is missing.
TQ_EXPORT TQDirectory* TQ_GetShortDirDesc(const TQDirectory* parent, const TQString& name, bool& case_sensitive);

TQ_EXPORT const TQString& GetDirectoryPath(const TQDirectory* directory);
