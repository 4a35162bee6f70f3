#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "agentbus/universe.h"
#include "agentbus/universe_manager.h"
#include "repodefs/rdbms_connect.h"
#include "repodefs/universe_identifier.h"

// All that a universe of the example host holds.
struct TQUniverseDefinition {
  TQString name{};  // of its file
  TQString long_name{};
  TQString description{};
  TQRdbmsConnect connection{};
  std::vector<TQUniverseObject> objects{};

  // What follows matters only where there is a repository.
  uint32_t repository_id = 0;
  uint32_t universe_id = 0;
  UniverseConnectionKind connection_kind = UniverseConnectionKind::Personal;
  bool is_standalone = true;
};

// Has the example host's "UNIVERS" agent write a universe into a folder of the universes directory:
//
//   const TQUniverseObject city{1, "Customer", "City", "SELECT DISTINCT city FROM customer"};
//   TQSaveUniverseRequest request(client, {.name = "Sales", .connection = connection, .objects = {city}});
//   if (!TQBus_SendMessage(request)) return;
//   Use(request.GetIdentifier());
//
// It replaces a universe of that name, which outdates its lists of values, and fails while that universe is open. The
// client's session, if it has one, then loads its universes anew.
class TQ_EXPORT TQSaveUniverseRequest : public TQUniverseRequest {
 public:
  TQSaveUniverseRequest(const TQBusClient* client, TQUniverseDefinition definition,
                        const TQString& folder_name = kTQTopUniverseFolder)
      : TQUniverseRequest(client), definition_(std::move(definition)), folder_name_(folder_name) {
    SetCommand(BusCommand::Save);
  }

  const TQUniverseDefinition& GetDefinition() const { return definition_; }
  const TQString& GetFolderName() const { return folder_name_; }
  TQUniverseIdentifier GetIdentifier() const {
    return {definition_.name, definition_.repository_id, definition_.universe_id};
  }

 private:
  TQUniverseDefinition definition_;
  TQString folder_name_;
};
