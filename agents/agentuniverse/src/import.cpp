/*
 * Has the exchange agent copy universes from the repository, then brings their descriptors into
 * line with the files on disk. Import checks the names, borrows an exchange over the bus for a
 * single call, and lets MarkCurrent look for each file. ImportAsNeeded does this for one universe
 * and picks the mode from its status.
 */
#include "import.h"

#include "agentbus/bus.h"
#include "documents.h"
#include "universe_files.h"

namespace tq {
namespace {

// Goes on after a missing file so that the others still become current: with two of three files
// found, two are marked and the result is a failure.
TQSuccess MarkCurrent(const TQUniverseList& universes) {
  bool all_arrived = true;
  for (TQUniverseDescriptor* universe : universes) {
    if (const auto file = FindUniverseFile(universe->GetFolderName(), universe->GetName())) {
      universe->SetFileTime(GetWriteTime(*file));
      SetStatus(*universe, UniverseStatus::Current);
    } else {
      all_arrived = false;
    }
  }
  return TQSuccess::If(all_arrived);
}

bool AwaitsUpdate(const TQUniverseDescriptor& universe) {
  return StatusOf(universe) == UniverseStatus::Current && UpdateOf(universe) == UniverseUpdate::Requested;
}

}  // namespace

TQSuccess Import(const std::vector<TQUniverseDescriptor*>& universes, UniverseImportMode mode, TQBusClient* client) {
  TQUniverseList list;
  for (TQUniverseDescriptor* universe : universes) {
    // The exchange makes a path of these names.
    if (!universe || !StaysInUniverses(universe->GetFolderName(), universe->GetName())) return TQSuccess::Failure();
    list.Add(universe);
  }

  TQUniverseExchangeRequest request(client);
  if (!TQBus_SendMessage(request.SetCreate())) return TQSuccess::Failure();
  auto* exchange = request.GetObjectAs<TQUniverseExchange>();
  if (!exchange) return TQSuccess::Failure();
  const TQSuccess copied = exchange->Import(list, mode);
  // A failed copy leaves the statuses and times as they were. The exchange is released either way.
  const TQSuccess result = copied.IsSuccess() ? MarkCurrent(list) : copied;
  TQBus_SendMessage(request.SetRelease(exchange));
  return result;
}

bool NeedsImport(const TQUniverseDescriptor& universe) {
  const UniverseStatus status = StatusOf(universe);
  return status == UniverseStatus::Missing || status == UniverseStatus::Outdated || AwaitsUpdate(universe);
}

TQSuccess ImportAsNeeded(TQUniverseDescriptor* universe, TQBusClient* client) {
  if (!universe || !NeedsImport(*universe)) return TQSuccess::Failure();
  // A file's own wish is tried only once: if that fails, the file is used as it is from then on.
  if (AwaitsUpdate(*universe)) SetUpdate(*universe, UniverseUpdate::Done);
  // Must be read before Import, which changes the status. Missing means Add; Outdated, or a file's
  // own wish, means Replace.
  const bool is_missing = StatusOf(*universe) == UniverseStatus::Missing;
  return Import({universe}, is_missing ? UniverseImportMode::Add : UniverseImportMode::Replace, client);
}

}  // namespace tq
