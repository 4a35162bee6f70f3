/*
 * Builds the list of universes that a user may work with by setting the files on disk against the
 * repository's list. For a user who sees all universes, Survey scans the folders and then matches
 * the repository's entries to what it found; for others it starts from those entries and adds
 * local files of the top folder. Unless the session is online, the repository's list is not used.
 * Both ways collect into known_, which Run sorts and moves out.
 */
#include "survey.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "documents.h"
#include "universe_files.h"
#include "user.h"

namespace tq {
namespace {

const TQString& GetDisplayName(const TQUniverseDescriptor& universe) {
  return universe.GetLongName().IsEmpty() ? universe.GetName() : universe.GetLongName();
}

// Equal times count as current: an entry from 10:00 makes a file from 09:59 outdated, but not one
// from 10:00.
UniverseStatus CompareTimes(const TQUniverseDescriptor& listed, const TQTime& file_time) {
  return listed.GetFileTime() > file_time ? UniverseStatus::Outdated : UniverseStatus::Current;
}

class Survey {
 public:
  Survey(const TQUniverseList& in_repository, TQBusClient* client)
      : in_repository_(in_repository), client_(client), user_(GetUser(client)) {}

  std::vector<TQUniverseDescriptor> Run() && {
    if (user_.SeesAllUniverses()) {
      ScanAll();
      if (IsOnline()) MatchFolders();
    } else {
      if (IsOnline()) MatchRepository();
      ScanLocal();
    }
    std::ranges::stable_sort(known_, {}, GetDisplayName);
    return std::move(known_);
  }

 private:
  bool IsOnline() const { return user_.GetKind() == SessionKind::Online; }

  // Adds those of the folder's universes that are wanted, and that can be used in this session.
  void Scan(const TQString& folder_name, auto is_wanted) {
    for (const TQFileDescriptor& file : ListUniverseFiles(folder_name)) {
      // A file that cannot be read is passed over, and the scan goes on.
      const std::optional<UniverseSummary> found = ReadDocument(file, folder_name, client_);
      if (found && is_wanted(*found) && (IsOnline() || !found->needs_repository)) known_.push_back(found->descriptor);
    }
  }

  void ScanAll() {
    for (const TQString& folder_name : ListUniverseFolders()) {
      Scan(folder_name, [](const UniverseSummary&) { return true; });
    }
  }

  // A universe with an id is the repository's to list.
  void ScanLocal() {
    Scan(kTQTopUniverseFolder, [this](const UniverseSummary& found) {
      return found.descriptor.GetUniverseId() == 0 && (found.is_standalone || user_.IsRepositoryAvailable());
    });
  }

  // Adds every universe of the repository, and looks for its file.
  void MatchRepository() {
    std::optional<TQString> folder_name;
    std::vector<TQFileDescriptor> files;
    for (const TQUniverseDescriptor* listed : in_repository_) {
      // The files are listed again only when the folder changes, so a list ordered by folder, as
      // the manager prepares it, costs one listing for each folder.
      if (folder_name != listed->GetFolderName()) {
        folder_name = listed->GetFolderName();
        files = ListUniverseFiles(*folder_name);
      }
      // The copy keeps its status Missing unless a file turns up below. The reference holds
      // because nothing else is added to known_ during this pass.
      TQUniverseDescriptor& universe = known_.emplace_back(*listed);
      const auto file = std::ranges::find_if(
          files, [&](const TQFileDescriptor& each) { return volume_.IsSameName(each.GetName(), universe.GetName()); });
      if (file == files.end()) continue;
      const std::optional<UniverseSummary> found = ReadDocument(*file, *folder_name, client_);
      // A file that is there but cannot be read still gets a status from its time, only without a
      // wish for an update.
      SetUpdate(universe, found ? UpdateOf(found->descriptor) : UniverseUpdate::None);
      SetStatus(universe, CompareTimes(*listed, GetWriteTime(*file)));
    }
  }

  // Looks for every universe of the repository among those that were scanned, and adds the rest.
  void MatchFolders() {
    for (const TQUniverseDescriptor* listed : in_repository_) {
      const auto universe =
          std::ranges::find_if(known_, [&](const TQUniverseDescriptor& each) { return IsFileOf(each, *listed); });
      if (universe == known_.end()) {
        known_.push_back(*listed);
        continue;
      }
      SetStatus(*universe, CompareTimes(*listed, universe->GetFileTime()));
      // The repository's spelling replaces the one on disk, which may differ in case or be cut
      // short. The identifier contains the name, so it is made again afterwards.
      universe->SetFolderName(listed->GetFolderName());
      universe->SetName(listed->GetName());
      Identify(*universe);
    }
  }

  bool IsFileOf(const TQUniverseDescriptor& scanned, const TQUniverseDescriptor& listed) const {
    // Both ids must agree as well as the names. The listed folder name is cut first, since the
    // folder on disk may carry a shortened one.
    return scanned.GetRepositoryId() == listed.GetRepositoryId() && scanned.GetUniverseId() == listed.GetUniverseId() &&
           volume_.IsSameName(scanned.GetName(), listed.GetName()) &&
           volume_.IsSameName(scanned.GetFolderName(), volume_.CutName(listed.GetFolderName()));
  }

  const TQUniverseList& in_repository_;
  TQBusClient* client_;
  const TQUserContext& user_;
  UniverseVolume volume_;
  std::vector<TQUniverseDescriptor> known_;
};

}  // namespace

std::vector<TQUniverseDescriptor> SurveyUniverses(const TQUniverseList& in_repository, TQBusClient* client) {
  return Survey(in_repository, client).Run();
}

}  // namespace tq
