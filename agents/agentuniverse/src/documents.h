#pragma once

#include <optional>

#include "agentbus/universe.h"
#include "agentbus/universe_manager.h"
#include "corekit/file_descriptor.h"
#include "repodefs/universe_descriptor.h"

// Universes' files, as the "UNIVERS" agent reads them.
namespace tq {

// A descriptor keeps these two as plain numbers.
inline UniverseStatus StatusOf(const TQUniverseDescriptor& universe) { return UniverseStatus{universe.GetStatus()}; }
inline UniverseUpdate UpdateOf(const TQUniverseDescriptor& universe) {
  return UniverseUpdate{universe.GetUpdateState()};
}
inline void SetStatus(TQUniverseDescriptor& universe, UniverseStatus status) {
  universe.SetStatus(static_cast<uint32_t>(status));
}
inline void SetUpdate(TQUniverseDescriptor& universe, UniverseUpdate update) {
  universe.SetUpdateState(static_cast<uint32_t>(update));
}

// What is left to know of a file once its document has been given back.
struct UniverseSummary {
  TQUniverseDescriptor descriptor;  // as a local universe
  bool is_standalone = false;
  bool needs_repository = false;  // to get at its connection
};

// Makes the descriptor's identifier agree with its name and ids.
void Identify(TQUniverseDescriptor& universe);
// As a local universe.
TQUniverseDescriptor Describe(const TQUniverse& universe, const TQFileDescriptor& file, const TQString& folder_name);

// Nothing when the file cannot be opened or read.
std::optional<UniverseSummary> ReadDocument(const TQFileDescriptor& file, const TQString& folder_name,
                                            TQBusClient* client);

// Records the file's time in the descriptor. Null on failure.
TQUniverseDocument* OpenDocument(TQUniverseDescriptor& universe, TQBusClient* client);
TQSuccess CloseDocument(TQUniverseDocument* document, TQBusClient* client);

}  // namespace tq
