/*
 * Keeps the list of universes that a client may use, and finds, imports, opens and shows them on
 * request. Rebuild fills in_repository_ from the user context and known_ from the survey of the
 * files, and most other calls look in known_. Lookups by identifier pass through
 * ResolveIdentifier, which may settle for a universe of the same name and remembers that in
 * mappings_. SetUp has to come before Load, which goes by the refresh flag read there. Clear gives
 * back what the user context has listed.
 */
#include "universe_manager.h"

#include <algorithm>

#include "cfgregistry/user_preferences.h"
#include "documents.h"
#include "import.h"
#include "repodefs/plain_records.h"
#include "survey.h"
#include "universe_files.h"
#include "universedialogs/dialogs.h"
#include "user.h"
#include "utilkit/process_flags.h"
#include "utilkit/value_array.h"

namespace tq {
namespace {

// The preferences are held only for this one reading, so the value is taken out before they are
// released.
bool ImportsAutomatically() {
  const bool on = InitReportUserPreferences()->GetAutoImportUniverses();
  ReleaseReportUserPreferences();
  return on;
}

// A universe with id 0 is not imported on opening, whatever its status.
bool NeedsImportToOpen(const TQUniverseDescriptor& universe) {
  return universe.GetUniverseId() != 0 && NeedsImport(universe);
}

// Fetches a list of its own instead of using in_repository_, so access can be checked before
// anything has been loaded. That list is given back before returning.
bool IsInRepository(uint32_t universe_id, TQBusClient* client) {
  TQUniverseList listed;
  GetUser(client).ListUniverses(listed, /*refresh=*/false, client, FetchPurpose::CheckAccess);
  const bool found = listed.FindByUniverseId(universe_id) != nullptr;
  GetUser(client).ReleaseUniverses(listed);
  return found;
}

// A key that finds nothing is passed on as null, which makes Import fail before it copies any of
// the others.
TQSuccess ImportEach(const TQArrayULong& keys, auto find, TQBusClient* client) {
  std::vector<TQUniverseDescriptor*> found;
  for (const uint32_t key : keys) found.push_back(find(key));
  return Import(found, UniverseImportMode::Replace, client);
}

}  // namespace

// Loading.

void TQUniverseManager::SetUp(TQBusClient* client) { refreshes_ = GetUser(client).GetRefreshFlag(); }

// The repository's entries are given back while the list still holds them. mappings_ is left
// alone, so earlier choices of namesakes can outlive a rebuild.
void TQUniverseManager::Clear(TQBusClient* client) {
  if (in_repository_.GetCount() > 0) GetUser(client).ReleaseUniverses(in_repository_);
  in_repository_.RemoveAll();
  known_.RemoveAll();
  descriptors_.clear();
}

// With the refresh flag off, a list that is already there is used again; with it on, each call
// rebuilds.
int32_t TQUniverseManager::Load(TQBusClient* client) {
  return HasUniverses() && !refreshes_ ? known_.GetCount() : Rebuild(refreshes_, client);
}

int32_t TQUniverseManager::Rebuild(bool refresh, TQBusClient* client) {
  Clear(client);
  // The repository comes first because the survey sets the files against its entries. Importing
  // has to wait for the survey, which finds out what is outdated.
  ListRepository(refresh, client);
  for (const TQUniverseDescriptor& universe : SurveyUniverses(in_repository_, client)) Add(universe);
  if (ImportsAutomatically()) ImportOutdated(client);
  // A mapping goes once its target is no longer known; otherwise a lookup would keep resolving to
  // a universe that cannot be found instead of choosing again.
  std::erase_if(mappings_, [this](const TQUniverseMapping& each) { return !known_.FindByIdentifier(each.resolved); });
  return static_cast<int32_t>(mappings_.size());
}

void TQUniverseManager::ListRepository(bool refresh, TQBusClient* client) {
  GetUser(client).ListUniverses(in_repository_, refresh, client, FetchPurpose::Use);
  // The survey lists a folder's files anew whenever the folder name changes from one entry to the
  // next. Folders B, A, B are therefore put in the order A, B, B, which takes two listings instead
  // of three. The sorting is done in a copy and written back by position.
  std::vector<TQUniverseDescriptor*> listed(in_repository_.begin(), in_repository_.end());
  std::ranges::stable_sort(listed, {}, &TQUniverseDescriptor::GetFolderName);
  int32_t index = 0;
  for (TQUniverseDescriptor* universe : listed) {
    // The survey counts on this: an entry for which it finds no file simply keeps the status.
    SetStatus(*universe, UniverseStatus::Missing);
    Identify(*universe);
    in_repository_.SetAt(index++, universe);
  }
}

// Missing universes are not fetched here but when they are asked for. A failed import is not
// reported and leaves the universe outdated, so that opening it tries again.
void TQUniverseManager::ImportOutdated(TQBusClient* client) {
  for (TQUniverseDescriptor* universe : known_) {
    if (universe->GetUniverseId() != 0 && StatusOf(*universe) == UniverseStatus::Outdated) {
      ImportAsNeeded(universe, client);
    }
  }
}

// The universe must already have its file in the folder, or the identifier that comes back is an
// empty one. Registering the same universe again adds nothing and returns the same identifier.
TQUniverseIdentifier TQUniverseManager::RegisterDocument(const TQUniverseDocument* document,
                                                         const TQString& folder_name) {
  const TQUniverse* universe = document ? document->GetUniverse() : nullptr;
  const auto file = universe ? FindUniverseFile(folder_name, universe->GetName()) : std::nullopt;
  if (!file) return {};
  TQUniverseDescriptor descriptor = Describe(*universe, *file, folder_name);
  SetStatus(descriptor, UniverseStatus::Current);
  if (!known_.FindByIdentifier(descriptor.GetIdentifier())) Add(descriptor);
  return descriptor.GetIdentifier();
}

// Finding.

int32_t TQUniverseManager::GetUniversesOfRepository(uint32_t repository_id, TQUniverseList& list) const {
  for (TQUniverseDescriptor* universe : known_) {
    if (universe->GetRepositoryId() == repository_id) list.Add(universe);
  }
  return known_.GetCount();
}

// Null for an index outside the list. ImportAsNeeded and Import both turn that into a failure.
TQUniverseDescriptor* TQUniverseManager::GetDescriptorAt(int32_t index) const {
  return index >= 0 && index < known_.GetCount() ? known_.GetAt(index) : nullptr;
}

// The identifier may be reset on the way, and the user may be asked to choose. The second lookup
// can still find nothing, since Clear empties known_ but not mappings_.
TQUniverseDescriptor* TQUniverseManager::FindDescriptor(TQUniverseIdentifier& identifier) {
  const std::optional<TQUniverseIdentifier> resolved = ResolveIdentifier(identifier);
  return resolved ? known_.FindByIdentifier(*resolved) : nullptr;
}

// Tries the exact identifier, then an earlier choice, then the namesakes. Say a document wants
// "sales" with repository 1 and id 7, and the one "sales" known has repository 2 and id 9: that
// one is taken and recorded, and the next lookup gets it from mappings_ without asking.
std::optional<TQUniverseIdentifier> TQUniverseManager::ResolveIdentifier(TQUniverseIdentifier& wanted) {
  if (known_.FindByIdentifier(wanted)) return wanted;
  const auto mapping = std::ranges::find(mappings_, wanted, &TQUniverseMapping::wanted);
  if (mapping != mappings_.end()) return mapping->resolved;
  std::optional<TQUniverseIdentifier> namesake = ChooseNamesake(wanted);
  if (namesake) mappings_.push_back({wanted, *namesake});
  return namesake;
}

// Resets the identifier when there is nothing to choose from, or nothing to ask with.
std::optional<TQUniverseIdentifier> TQUniverseManager::ChooseNamesake(TQUniverseIdentifier& wanted) const {
  const UniverseVolume volume;
  TQUniverseList namesakes;
  for (TQUniverseDescriptor* universe : known_) {
    // Ids play no part here; the names are compared by the volume's rule on case.
    if (volume.IsSameName(universe->GetName(), wanted.GetName())) namesakes.Add(universe);
  }
  if (namesakes.GetCount() == 0) {
    wanted.Reset();
    return std::nullopt;
  }
  if (namesakes.GetCount() == 1) return namesakes.GetIdentifier(0);
  // Several namesakes need someone to decide. In a blind process no dialog is shown and the
  // identifier stays as it is; as no mapping is recorded either, a later lookup starts over.
  if (TQIsBlind()) return std::nullopt;

  TQUniverseIdentifier chosen;
  const universes::Choice choice = universes::ChooseUniverse(nullptr, {}, namesakes, chosen);
  if (choice == universes::Choice::Made) return chosen;
  if (choice == universes::Choice::NoComponent) wanted.Reset();
  return std::nullopt;
}

// This can bring up the choice of namesakes too, as it goes through FindDescriptor.
UniverseStatus TQUniverseManager::GetStatus(TQUniverseIdentifier& identifier) {
  const TQUniverseDescriptor* universe = FindDescriptor(identifier);
  return universe ? StatusOf(*universe) : UniverseStatus::Unknown;
}

UniverseAccess TQUniverseManager::CheckAccess(const TQTextsRecord& record, TQBusClient* client) {
  const TQUserContext& user = GetUser(client);
  const uint32_t universe_id = record.GetUniverseId();
  // Without a repository, the record alone decides: id 0 with the value 1 is not controlled, while
  // id 0 with another value is denied, and so is id 7.
  if (!user.IsRepositoryAvailable()) {
    const bool is_standalone = record.GetValue1() == 1;
    return universe_id == 0 && is_standalone ? UniverseAccess::NotControlled : UniverseAccess::Denied;
  }
  if (universe_id == 0) return UniverseAccess::NotControlled;
  // The repository is listed only for a user who does not see all universes anyway.
  return user.SeesAllUniverses() || IsInRepository(universe_id, client) ? UniverseAccess::Granted
                                                                        : UniverseAccess::Denied;
}

// Importing.

TQSuccess TQUniverseManager::ImportUniverse(TQUniverseIdentifier& identifier, TQBusClient* client) {
  return ImportAsNeeded(FindDescriptor(identifier), client);
}

// Goes by the id alone, with no namesake to fall back on: an unknown id fails.
TQSuccess TQUniverseManager::ImportUniverseById(uint32_t universe_id, TQBusClient* client) {
  return ImportAsNeeded(known_.FindByUniverseId(universe_id), client);
}

TQSuccess TQUniverseManager::ImportUniverseAt(int32_t index, TQBusClient* client) {
  return ImportAsNeeded(GetDescriptorAt(index), client);
}

TQSuccess TQUniverseManager::ImportUniversesById(const TQArrayULong& universe_ids, TQBusClient* client) {
  const auto find = [this](uint32_t id) { return known_.FindByUniverseId(id); };
  return ImportEach(universe_ids, find, client);
}

TQSuccess TQUniverseManager::ImportUniversesAt(const TQArrayULong& indexes, TQBusClient* client) {
  // An index too large for a signed number finds nothing: 4294967295 becomes -1, for which
  // GetDescriptorAt returns null.
  const auto find = [this](uint32_t index) { return GetDescriptorAt(static_cast<int32_t>(index)); };
  return ImportEach(indexes, find, client);
}

// Documents.

TQUniverseDocument* TQUniverseManager::OpenUniverse(TQUniverseIdentifier& identifier, TQBusClient* client) {
  TQUniverseDescriptor* universe = FindDescriptor(identifier);
  // When a current file asks for an update and the import fails, this call returns null. The wish
  // has been marked as done by then, so the next call opens the file as it is.
  if (!universe || (NeedsImportToOpen(*universe) && !ImportAsNeeded(universe, client))) return nullptr;
  return OpenDocument(*universe, client);
}

TQUniverseDocument* TQUniverseManager::OpenUniverseAt(int32_t index, TQBusClient* client) {
  TQUniverseDescriptor* universe = GetDescriptorAt(index);
  if (!universe) return nullptr;
  if (NeedsImportToOpen(*universe)) {
    if (!ImportAsNeeded(universe, client)) return nullptr;
    // An outdated file may carry a wish for an update as well, which ImportAsNeeded does not mark
    // as done. Left standing, it would cause another import at the next opening.
    SetUpdate(*universe, UniverseUpdate::Done);
  }
  return OpenDocument(*universe, client);
}

TQSuccess TQUniverseManager::CloseUniverse(TQUniverseDocument* document, TQBusClient* client) {
  return CloseDocument(document, client);
}

TQSuccess TQUniverseManager::GetDocumentIdentifier(const TQUniverseDocument* document,
                                                   TQUniverseIdentifier& identifier) const {
  // A document that is not stored has no identifier to give, even when it holds a universe.
  const TQUniverse* universe = document && document->IsStored() ? document->GetUniverse() : nullptr;
  if (!universe) return TQSuccess::Failure();
  identifier = {universe->GetName(), universe->GetRepositoryId(), universe->GetUniverseId()};
  return TQSuccess::Ok();
}

TQSuccess TQUniverseManager::ReadDescriptor(TQUniverseIdentifier& identifier, TQUniverseDescriptor& descriptor,
                                            TQBusClient* client) {
  const TQUniverseDescriptor* universe = FindDescriptor(identifier);
  const auto file = universe ? FindUniverseFile(universe->GetFolderName(), universe->GetName()) : std::nullopt;
  auto found = file ? ReadDocument(*file, universe->GetFolderName(), client) : std::nullopt;
  if (!found) return TQSuccess::Failure();
  // The file itself still carries the wish, so reading it again would bring back an update that
  // has already been tried.
  if (UpdateOf(*universe) == UniverseUpdate::Done) SetUpdate(found->descriptor, UniverseUpdate::Done);
  descriptor = found->descriptor;
  // The caller gets the details of the file with an empty identifier, while the entry in known_
  // keeps its own.
  descriptor.SetIdentifier({});
  return TQSuccess::Ok();
}

// Dialogs.

TQSuccess TQUniverseManager::ShowDocument(const TQUniverseDocument* document, auto show) const {
  TQUniverseIdentifier identifier;
  if (!GetDocumentIdentifier(document, identifier)) {
    universes::ReportNoUniverse();
    return TQSuccess::Failure();
  }
  // Both pointers can be followed here, since a null document, or one without a universe, has
  // failed the check above.
  show(identifier, *document->GetUniverse());
  return TQSuccess::Ok();
}

TQSuccess TQUniverseManager::RunDialog(widgets::Window* parent, const TQString& title, const TQUniverseList& universes,
                                       TQUniverseIdentifier& choice) {
  // The outcome of the dialog is not passed on, so the result is a success even when nothing was
  // chosen.
  universes::ChooseUniverse(parent, title, universes, choice);
  return TQSuccess::Ok();
}

TQSuccess TQUniverseManager::RunDocumentDialog(widgets::Window* parent, const TQString& title,
                                               const TQUniverseDocument* document, const TQString& remark) {
  return ShowDocument(document, [&](const TQUniverseIdentifier& identifier, const TQUniverse& universe) {
    universes::ShowUniverse(parent, title, identifier, universe, remark);
  });
}

// Success means that there was a universe to show, not that the user picked an object from it.
TQSuccess TQUniverseManager::RunDocumentDialog2(widgets::Window* parent, const TQString& title,
                                                const TQString& question, const TQUniverseDocument* document,
                                                uint32_t& object_id) {
  return ShowDocument(document, [&](const TQUniverseIdentifier&, const TQUniverse& universe) {
    universes::ChooseObject(parent, title, question, universe, object_id);
  });
}

TQSuccess TQUniverseManager::RunDocumentDialog3(const TQUniverseDocument* document, uint32_t object_id,
                                                widgets::Window* parent) {
  return ShowDocument(document, [&](const TQUniverseIdentifier& identifier, const TQUniverse& universe) {
    universes::ShowSql(parent, identifier, universe, object_id);
  });
}

}  // namespace tq
