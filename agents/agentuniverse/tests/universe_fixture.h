/*
 * Gives the manager's tests a running application, a user whose repository is a list in memory,
 * and a fake exchange. Save writes universe files and Publish only adds to what the user lists;
 * Reload lets the manager bring the two together, and List turns the result into lines to compare.
 * A test therefore saves and publishes first and reloads before it looks. On the way out the
 * fixture clears the manager and expects every loan to be returned.
 */
#pragma once

#include <gmock/gmock.h>

#include <list>
#include <string>
#include <vector>

#include "agentbus/bus.h"
#include "containerstore/container.h"
#include "corekit/archive.h"
#include "corekit/directory.h"
#include "fake_exchange.h"
#include "support/containers.h"
#include "support/fake_user_context.h"
#include "support/started_application.h"
#include "universeagent/save_request.h"

namespace tq::test {

using Lines = std::vector<std::string>;

// Save with an id, Publish and Published share this number, which lets a file, its entry and an
// identifier match.
inline constexpr uint32_t kRepository = 9;

// A user whose repository lists the universes that were published.
class RepositoryUser : public FakeUserContext {
 public:
  TQSuccess ListUniverses(TQUniverseList& list, bool refresh, TQBusClient*, FetchPurpose) override {
    for (TQUniverseDescriptor& universe : published) list.Add(&universe);
    listings.push_back(refresh);
    // Adds 1 only if something was listed, so an empty listing needs no release.
    lent += !published.empty();
    return TQSuccess::Ok();
  }

  // The count goes down even when the call fails: a release too many takes 0 to -1, which the
  // destructor's check then catches as well.
  TQSuccess ReleaseUniverses(TQUniverseList&) override { return TQSuccess::If(lent-- > 0); }

  // A list keeps its elements in place, so the addresses lent by ListUniverses survive a later
  // Publish.
  std::list<TQUniverseDescriptor> published;
  std::vector<bool> listings;  // whether each was to refresh
  int lent = 0;
};

// A universe manager over the example host's universes, for a user who is online.
class Universes : public testing::Test {
 protected:
  enum class Copy { Older, Newer };

  Universes() {
    // The user must be on the client before the manager is requested and used.
    client_->SetWord2(&user_);
    TQBus_SendMessage(request_.SetCreate());
    manager_ = request_.GetObjectAs<TQUniverseManagerClient>();
    exchange_.copy = [this](const TQUniverseDescriptor& universe) {
      // An import writes the file into the universe's own folder under the same name and id, where
      // the manager looks for it.
      Save(universe.GetFolderName(), universe.GetName(), universe.GetUniverseId());
    };
  }

  ~Universes() override {
    // Clear has to come before the checks, since the manager may hold the repository's list until
    // then.
    manager_->Clear(client_);
    EXPECT_EQ(user_.lent, 0);
    EXPECT_EQ(exchange_.lent, 0);
    TQBus_SendMessage(request_.SetRelease(manager_));
  }

  static TQUniverseIdentifier Local(const TQString& name) { return {name, 0, 0}; }
  static TQUniverseIdentifier Published(const TQString& name, uint32_t id) { return {name, kRepository, id}; }

  static std::string PathOf(const std::string& file) {
    return std::string(TQGetDirectoryPath(DirectoryId::Universes)->View()) + "/" + file + ".unv";
  }

  void Save(const TQString& folder, TQUniverseDefinition universe) {
    TQSaveUniverseRequest request(client_, std::move(universe), folder);
    // A failed assertion leaves only this helper; the test itself goes on.
    ASSERT_TRUE(TQBus_SendMessage(request).IsSuccess());
  }

  void Save(const TQString& folder, const TQString& name, uint32_t id) {
    Save(folder, {.name = name, .repository_id = kRepository, .universe_id = id});
  }

  // The repository's copy is older or newer than any file.
  void Publish(const TQString& folder, const TQString& name, uint32_t id, Copy copy = Copy::Older) {
    TQUniverseDescriptor& universe = user_.published.emplace_back();
    universe.SetFolderName(folder);
    universe.SetName(name);
    universe.SetRepositoryId(kRepository);
    universe.SetUniverseId(id);
    universe.SetFileTime(TQTime(copy == Copy::Newer ? UINT32_MAX : 1));
  }

  static void AskForUpdate(const std::string& file) {
    const TQContainerNodePtr node = OpenContainer(PathOf(file), ContainerMode::ReadWrite);
    *node->NodeCreateStream("Upward")->StreamGetWriter() << uint32_t{1};
  }

  // A line for each universe: "folder/name status".
  Lines List() const {
    // The status is the index, so the order must follow the values of the enumeration: 0 is local
    // and 3 is current.
    constexpr const char* kStatuses[] = {"local", "missing", "outdated", "current"};
    Lines lines;
    for (const TQUniverseDescriptor* each : *manager_->GetUniverses()) {
      // The joined text is a temporary, and the line copies it before it goes away.
      lines.emplace_back((each->GetFolderName() + "/" + each->GetName() + " " + kStatuses[each->GetStatus()]).View());
    }
    return lines;
  }

  Lines Reload() {
    manager_->Reload(client_);
    return List();
  }

  bool Close(TQUniverseDocument* document) { return manager_->CloseUniverse(document, client_).IsSuccess(); }
  // Opening that fails gives null, which Close reports as a failure. The identifier is taken by
  // value, so changes made by the manager don't reach the caller.
  bool Opens(TQUniverseIdentifier identifier) { return Close(manager_->OpenUniverse(identifier, client_)); }
  bool OpensAt(int32_t index) { return Close(manager_->OpenUniverseAt(index, client_)); }

  StartedApplication application_{"@agentuniverse", "universeagent"};
  TQBusClient* client_ = application_.GetClient();
  RepositoryUser user_;
  FakeExchange exchange_;
  TQUniverseManagerMessage request_{client_};
  TQUniverseManagerClient* manager_;
};

}  // namespace tq::test
