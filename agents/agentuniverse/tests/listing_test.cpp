/*
 * Checks which universes are listed for which user, how files are described and registered, and
 * how access is decided. Most listing tests lay out files and published entries, vary the user's
 * session and rights, reload, and compare lines of folder, name and status. The others count how
 * often the repository was read or change files behind the manager's back.
 */
#include "repodefs/plain_records.h"
#include "support/sandbox.h"
#include "universe_fixture.h"

namespace tq::test {
namespace {

class Listing : public Universes {
 protected:
  // The expected lists are in order of the long name, or of the name where there is none, so Mine
  // comes last as Zebras. Damaged and Empty appear in none of them.
  void SaveEveryKind() {
    Save(".", {.name = "Mine", .long_name = "Zebras"});
    Save(".", {.name = "Restricted", .is_standalone = false});
    Save(".", {.name = "Secured", .connection_kind = UniverseConnectionKind::Repository});
    // It has the repository's id but is never published, so only a user who sees all gets it, as a
    // local universe.
    Save(".", "Withdrawn", 4);
    Save("north", "Current", 1);
    Save("south.txt", "Outdated", 2);
    Save("south.txt", {.name = "Aside"});
    WriteFile(PathOf("Damaged"), "not a universe");
    WriteFile(PathOf("Empty"), "");
    Publish("south.txt", "Outdated", 2, Copy::Newer);
    Publish("north", "Current", 1);
    Publish("south.txt", "Absent", 3);
  }
};

TEST_F(Listing, KeepsToTheRepositorysUniversesAndTheLocalOnesOnTop) {
  SaveEveryKind();
  EXPECT_EQ(Reload(), (Lines{"south.txt/Absent missing", "north/Current current", "south.txt/Outdated outdated",
                             "./Secured local", "./Mine local"}));
  TQUniverseList of_repository;
  // The call returns 5, the number of universes known, but puts only the 3 published ones in the
  // list.
  EXPECT_EQ(manager_->GetUniversesOfRepository(kRepository, of_repository), 5);
  EXPECT_EQ(of_repository.GetCount(), 3);

  user_.kind = SessionKind::Offline;
  EXPECT_EQ(Reload(), Lines{"./Mine local"});
  // Restricted isn't standalone, so it needs a user with a repository. Secured stays out, because
  // its connection comes from the repository and the session is offline.
  user_.has_repository = true;
  EXPECT_EQ(Reload(), (Lines{"./Restricted local", "./Mine local"}));
}

TEST_F(Listing, TakesEveryFolderForAUserWhoSeesAll) {
  SaveEveryKind();
  user_.sees_all_universes = true;
  EXPECT_EQ(Reload(), (Lines{"south.txt/Absent missing", "south.txt/Aside local", "north/Current current",
                             "south.txt/Outdated outdated", "./Restricted local", "./Secured local",
                             "./Withdrawn local", "./Mine local"}));
  user_.kind = SessionKind::Offline;
  // Offline there is nothing to compare the files with, so all of them count as local, and Absent,
  // which has no file, drops out.
  EXPECT_EQ(Reload(), (Lines{"south.txt/Aside local", "north/Current local", "south.txt/Outdated local",
                             "./Restricted local", "./Withdrawn local", "./Mine local"}));
}

TEST_F(Listing, ReadsTheRepositoryOnlyOnceUnlessItIsToRefresh) {
  Publish(".", "Sales", 1);
  manager_->SetUp(client_);
  EXPECT_EQ(manager_->Load(client_), 0);
  EXPECT_EQ(manager_->Load(client_), 1);
  manager_->Reload(client_);
  // The two Load calls made one listing without a refresh, and Reload made the second with one.
  EXPECT_EQ(user_.listings, (std::vector{false, true}));

  user_.refreshes = true;
  manager_->SetUp(client_);
  manager_->Load(client_);
  EXPECT_EQ(user_.listings, (std::vector{false, true, true}));
}

TEST_F(Listing, DescribesAndRegistersFilesAsTheyAreNow) {
  Save(".", {.name = "Sales"});
  Reload();
  // Saved again without a Reload, so ReadDescriptor must take the new texts from the file, not
  // from the list.
  Save(".", {.name = "Sales", .long_name = "All sales", .description = "Since 1990"});
  TQUniverseIdentifier sales = Local("Sales");
  TQUniverseDescriptor described;
  ASSERT_TRUE(manager_->ReadDescriptor(sales, described, client_).IsSuccess());
  EXPECT_EQ(described.GetLongName().View(), "All sales");
  EXPECT_EQ(described.GetDescription().View(), "Since 1990");
  EXPECT_FALSE(described.GetIdentifier().IsValid());
  EXPECT_NEAR(described.GetFileTime().GetSeconds(), TQTime::Now().GetSeconds(), 3000);

  TQUniverseDocument* document = manager_->OpenUniverse(sales, client_);
  // Emptying the list while the document is open makes RegisterDocument add the universe itself.
  // The wrong folder is refused, and registering twice leaves one line.
  manager_->Clear(client_);
  EXPECT_FALSE(manager_->RegisterDocument(document, "elsewhere").IsValid());
  for (int time = 0; time < 2; ++time) EXPECT_TRUE(manager_->RegisterDocument(document, ".") == sales);
  EXPECT_EQ(List(), Lines{"./Sales current"});
  EXPECT_TRUE(Close(document));
}

TEST_F(Listing, NeverOpensAnEmptyDocumentForAFileThatIsDamaged) {
  Save(".", {.name = "Sales"});
  Reload();
  for (const char* content : {"not a universe", ""}) {
    WriteFile(PathOf("Sales"), content);
    EXPECT_EQ(manager_->OpenUniverseAt(0, client_), nullptr);
    // The file must keep its content: an attempt to open it may not turn it into a new, empty
    // universe.
    EXPECT_EQ(ReadFile(PathOf("Sales")), content);
  }
}

TEST_F(Listing, ChecksAccessAgainstTheRepository) {
  struct Case {
    bool has_repository, sees_all;
    uint32_t universe_id, standalone;
    UniverseAccess access;
  };
  using enum UniverseAccess;
  Publish(".", "Sales", 1);
  // With a repository, id 0 isn't controlled, the published id 1 is granted, and the unpublished
  // id 2 is denied unless the user sees all. Without one, id 0 passes only if standalone, and id 1
  // is denied even then.
  for (const Case& each : {Case{true, false, 0, 0, NotControlled},
                           {true, false, 1, 0, Granted},
                           {true, false, 2, 1, Denied},
                           {true, true, 2, 0, Granted},
                           {false, false, 0, 1, NotControlled},
                           {false, false, 0, 0, Denied},
                           {false, true, 1, 1, Denied}}) {
    user_.has_repository = each.has_repository;
    user_.sees_all_universes = each.sees_all;
    TQTextsRecord record;
    record.SetUniverseId(each.universe_id);
    record.SetValue1(each.standalone);
    EXPECT_EQ(manager_->CheckAccess(record, client_), each.access) << each.universe_id;
  }
}

}  // namespace
}  // namespace tq::test
