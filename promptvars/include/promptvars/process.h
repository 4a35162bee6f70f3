#pragma once

#include "corekit/success.h"
#include "promptvars/variable_server.h"

class TQResourceFile;

// A host opens the library once, after its application has started, and closes it before that stops.

// Makes the process's server, loads the dialogs' texts, and makes the stack of contexts. Without the texts it fails:
// variables and servers work all the same, and a close is still due. A second open starts afresh, and keeps the
// earlier server alive until the close, since it may be a parent.
TQ_EXPORT TQSuccess TQVariables_Open();
TQ_EXPORT void TQVariables_Close();

// The server that the open makes. It also holds the component "pvrs".
class TQ_EXPORT TQGlobalVariableServer : public TQVariableServer {
 public:
  TQGlobalVariableServer() = default;
  TQGlobalVariableServer(const TQGlobalVariableServer&) = delete;
  TQGlobalVariableServer& operator=(const TQGlobalVariableServer&) = delete;
  ~TQGlobalVariableServer() override;

  // Null when the component could not be loaded.
  const TQResourceFile* GetResourceFile() const { return resource_file_; }

 private:
  friend TQSuccess TQVariables_Open();

  TQResourceFile* resource_file_ = nullptr;
  TQFirst* component_ = nullptr;
};
