/*
 * Checks when the manager fetches universes through the exchange, in which mode, and when it
 * refuses. The fixture publishes four universes and saves files for three: one up to date, one
 * older than the repository's copy and one that asks for an update. The tests open or import them
 * and compare the lines that the exchange recorded, where one line stands for one Import call.
 */
#include "cfgregistry/user_preferences.h"
#include "universe_fixture.h"
#include "utilkit/value_array.h"

namespace tq::test {
namespace {

class Importing : public Universes {
 protected:
  Importing() {
    Publish("north", "Absent", 1);
    Publish("north", "Current", 2);
    Publish("north", "Outdated", 3, Copy::Newer);
    Publish("north", "Wishing", 4);
    Save("north", "Current", 2);
    Save("north", "Outdated", 3);
    Save("north", "Wishing", 4);
    // The mark goes into the saved file, so this has to follow Save and come before Reload.
    AskForUpdate("north/Wishing");
    Reload();
  }

  bool ImportByIds(std::initializer_list<uint32_t> ids) {
    TQArrayULong array;
    for (const uint32_t id : ids) array.Add(id);
    return manager_->ImportUniversesById(array, client_).IsSuccess();
  }

  // Current is left out because it opens without an import. Absent has no file yet and is added,
  // while the other two replace theirs.
  const Lines needed_imports_{"add Absent", "replace Outdated", "replace Wishing"};
};

TEST_F(Importing, PrecedesTheFirstOpenByIdentifier) {
  // The second round opens the same four again and must add no further line.
  for (int round = 0; round < 2; ++round) {
    for (const TQUniverseDescriptor& each : user_.published) EXPECT_TRUE(Opens(each.GetIdentifier()));
  }
  EXPECT_EQ(exchange_.imports, needed_imports_);
  EXPECT_THAT(List(), testing::Each(testing::EndsWith("current")));

  TQUniverseIdentifier wishing = Published("Wishing", 4);
  TQUniverseDescriptor described;
  manager_->ReadDescriptor(wishing, described, client_);
  EXPECT_EQ(UniverseUpdate{described.GetUpdateState()}, UniverseUpdate::Done);
}

TEST_F(Importing, PrecedesTheFirstOpenByIndex) {
  for (const int32_t index : {0, 1, 2, 3, 0, 1, 2, 3}) EXPECT_TRUE(OpensAt(index));
  EXPECT_EQ(exchange_.imports, needed_imports_);
  EXPECT_EQ(UniverseUpdate{manager_->GetDescriptorAt(3)->GetUpdateState()}, UniverseUpdate::Done);
}

TEST_F(Importing, ReplacesACurrentUniverseOnlyAsOneOfSeveral) {
  EXPECT_FALSE(manager_->ImportUniverseById(2, client_).IsSuccess());
  EXPECT_TRUE(manager_->ImportUniverseById(1, client_).IsSuccess());
  // Both ids go to the exchange in one call and in the order given, so Current is replaced along
  // with Outdated, although id 2 was refused on its own.
  EXPECT_TRUE(ImportByIds({3, 2}));
  EXPECT_EQ(exchange_.imports, (Lines{"add Absent", "replace Outdated Current"}));
}

TEST_F(Importing, TakesOutdatedUniversesOnLoadingIfTheUserPrefers) {
  EXPECT_EQ(exchange_.imports, Lines());
  InitReportUserPreferences()->GetDocPrefSection().SetLongValue("AutoImportUniverses", 1);
  ReleaseReportUserPreferences();
  // Only the outdated universe is fetched on loading; the missing one and the one that asks for an
  // update wait until they are opened.
  EXPECT_THAT(Reload(), testing::Contains("north/Outdated current"));
  EXPECT_EQ(exchange_.imports, Lines{"replace Outdated"});
}

TEST_F(Importing, ChangesNoStatusWhenItFailsOrBringsNoFile) {
  const Lines before = List();
  exchange_.result = TQSuccess::Failure(7);
  EXPECT_EQ(manager_->ImportUniverseAt(0, client_).GetErrorCode(), 7);
  // Opening needs the import, so its failure leaves no document to close.
  EXPECT_FALSE(Opens(Published("Outdated", 3)));

  exchange_.result = TQSuccess::Ok();
  // The exchange now claims success without writing a file, and the manager must notice that
  // nothing arrived.
  exchange_.copy = nullptr;
  EXPECT_FALSE(manager_->ImportUniverseAt(0, client_).IsSuccess());
  EXPECT_EQ(List(), before);
}

TEST_F(Importing, RefusesUnknownIdsAndIndexes) {
  EXPECT_FALSE(manager_->ImportUniverseById(99, client_).IsSuccess());
  // One unknown id refuses the whole call, so universe 1 isn't imported either.
  EXPECT_FALSE(ImportByIds({1, 99}));
  for (const int32_t index : {-1, 4}) {
    TQArrayULong indexes;
    // As unsigned, -1 becomes 4294967295, and 4 is one past the last of the four indexes.
    indexes.Add(static_cast<uint32_t>(index));
    EXPECT_FALSE(manager_->ImportUniversesAt(indexes, client_).IsSuccess());
    EXPECT_FALSE(manager_->ImportUniverseAt(index, client_).IsSuccess());
    EXPECT_FALSE(OpensAt(index));
  }
  EXPECT_EQ(exchange_.imports, Lines());
}

TEST_F(Importing, RefusesNamesThatLeadOutOfTheirFolder) {
  const std::pair<const char*, const char*> places[] = {
      {"..", "Up"}, {"north/../north", "Current"}, {".", "north/Current"}, {".", "north\\Current"}, {"/tmp", "Far"}};
  // Counting up before use gives the ids 11 to 15, clear of the fixture's 1 to 4. Even
  // north/../north is refused, though it leads back to an existing folder.
  for (uint32_t id = 10; const auto& [folder, name] : places) {
    Publish(folder, name, ++id);
    Reload();
    TQUniverseIdentifier identifier = Published(name, id);
    TQUniverseDescriptor described;
    EXPECT_FALSE(manager_->ReadDescriptor(identifier, described, client_).IsSuccess()) << folder << name;
    EXPECT_FALSE(Opens(identifier)) << folder << name;
  }
  EXPECT_EQ(exchange_.imports, Lines());
}

}  // namespace
}  // namespace tq::test
