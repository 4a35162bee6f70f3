// Plug-ins implement these classes and other plug-ins use them, so their type information lives here, below both.

#include "agentbus/procedure_manager.h"
#include "agentbus/universe_manager.h"

TQUniverseManagerClient::~TQUniverseManagerClient() = default;

TQUniverseManagerMessage::~TQUniverseManagerMessage() = default;

TQProcedureManagerClient::~TQProcedureManagerClient() = default;

TQProcedureManagerMessage::~TQProcedureManagerMessage() = default;
