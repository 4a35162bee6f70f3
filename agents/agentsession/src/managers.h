#pragma once

#include "agentbus/procedure_manager.h"
#include "agentbus/universe_manager.h"

namespace tq {

// The universe manager and the procedure manager that a session borrows from their agents. A failure carries a
// TQSessionError.
class Managers {
 public:
  // Both or neither. An application that does not work with universes gets neither, and succeeds.
  TQSuccess Obtain(const TQBusClient* client);
  // Stops at the first failure, and goes on from there when it is called again.
  TQSuccess GiveBack(const TQBusClient* client);

  // The client must have the session as its user context. Only the first TearDown after a SetUp does anything.
  void SetUp(TQBusClient& client);
  void TearDown(TQBusClient& client);

  TQUniverseManagerClient* GetUniverseManager() const { return universes_; }
  TQProcedureManagerClient* GetProcedureManager() const { return procedures_; }

 private:
  TQUniverseManagerClient* universes_ = nullptr;
  TQProcedureManagerClient* procedures_ = nullptr;
  bool is_set_up_ = false;
};

}  // namespace tq
