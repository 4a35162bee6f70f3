#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "os/export.h"

// What the process knows about itself, and where its files are. Folders are absolute, with no separator at the end.
namespace tq::os {

// Nothing when the variable is not set or is empty.
TQ_EXPORT std::optional<std::string> GetEnvironmentVariable(const char* name);

TQ_EXPORT uint32_t GetProcessId();

// What the process was started with, the program first.
TQ_EXPORT std::vector<std::string> GetProcessArguments();

// The folder that holds the kernel's libraries and the files shipped with them, wherever it has been moved to.
TQ_EXPORT const std::string& GetLibraryFolder();

enum class UserFolder {
  Config,   // settings
  Data,     // documents, connection stores
  State,    // traces
  Cache,    // temporary files
  Runtime,  // sockets
};

// The folders outside the kernel's own that hold plug-ins, in the order to search them after GetLibraryFolder. Each is
// lib/tqkernel below a prefix: one for each entry of TQ_PLUGIN_PATH, whose entries are separated by ":", and then
// plugins/ of the user's data folder (see below), when that exists. An entry that is empty, relative or not a folder
// is left out, with a line on stderr that names it, once for each value of the variables.
TQ_EXPORT std::vector<std::string> GetPluginFolders();

// The user's folder for one purpose: below $TQ_HOME when that is set, else where the XDG conventions put it. It is
// created, for the user alone, when it is missing; if that fails, so will whatever is then opened in it.
TQ_EXPORT std::string GetUserFolder(UserFolder purpose);

}  // namespace tq::os
