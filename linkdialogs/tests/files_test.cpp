/*
 * Exercises the connection list against real files: their layout, record ids, saving, locking
 * between processes, and recovery from failed or killed saves. Most tests change entries in list_,
 * mark their state, and let Save or Close(true) write them. Stored then reads the result through a
 * second list, as another user of the files would. Id expectations matter as much as names, since
 * they show whether a refused save used up a number. Files are damaged or replaced directly only
 * while no list has them open.
 */
#include <unistd.h>

#include <set>
#include <sstream>

#include "fixture.h"
#include "resourcestore/resource_item.h"
#include "support/child_process.h"
#include "support/connections.h"
#include "support/failing_file_calls.h"
#include "support/mishaps.h"
#include "support/sandbox.h"
#include "support/streams.h"

namespace tq::test {
namespace {

using enum ConnectionState;

class ConnectionFiles : public Connections {
 protected:
  TQConnectEntry& Get(uint32_t record_id, ConnectionKind kind) {
    // The entry must be listed, as the result of Find is used without a check.
    return *list_.Find(TQMakeConnectionId(record_id, kind));
  }
  void Append(ConnectionKind kind, const char* name) {
    // Puts the entry into memory only, with id 0 and state New. A later Save or Close(true) writes
    // it, whereas the list's own Add, used by Store, writes at once.
    list_.GetEntries().AddTail(new TQConnectEntry({Define(name, "new"), 0}, kind, ConnectionAccess::Writable, New));
  }
  std::string Listed() { return Summary(list_.GetEntries()); }

  static std::vector<std::string> ListFilesBeside(ConnectionKind kind) {
    return ListFiles(std::filesystem::path(PathOf(kind)).parent_path());
  }
  static TQContainerNodePtr OpenShared(ContainerMode mode = ContainerMode::ReadWrite) {
    return OpenContainer(PathOf(Shared), mode);
  }
  static TQContainerNodePtr OpenSharedNode() {
    return OpenShared()->NodeOpenChild("Shared Connections")->NodeOpenChild("Shared");
  }

  // client_ belongs to the base class, so it is built before this list and outlives it.
  TQConnectionList list_{&client_};
};

TEST_F(ConnectionFiles, AreMadeOnFirstUseEvenOverAnEmptyFile) {
  WriteFile(PathOf(Shared), "");
  ASSERT_TRUE(list_.Open().IsSuccess());

  // MagicID holds the next record id with the low byte first: 0100 in a new file, and 0300 once
  // two connections have been stored.
  const std::string header = "Header{Version=" + Bytes("0500 'V 1.0'") + " MagicID=" + Bytes("0100") + " } ";
  EXPECT_EQ(DumpNode(*OpenShared(ContainerMode::ReadOnly)), header + "Shared Connections{Shared{} } ");
  EXPECT_EQ(DumpNode(*OpenContainer(PathOf(Personal), ContainerMode::ReadOnly)),
            header + "Personal Connections{ann{} } ");
  using std::filesystem::perms;
  // Only the owner may read or write the personal file.
  EXPECT_EQ(std::filesystem::status(PathOf(Personal)).permissions(), perms::owner_read | perms::owner_write);
}

TEST_F(ConnectionFiles, NeedAUserContext) {
  client_.SetWord2(nullptr);
  // Fails if any one of the three calls succeeds. The last list has no client at all.
  EXPECT_FALSE(list_.Open().IsSuccess() || list_.Save().IsSuccess() || TQConnectionList().Open().IsSuccess());
}

TEST_F(ConnectionFiles, HoldScrambledRecordsUnderTheirNames) {
  // The record id is in the high word and the kind in the low one: record 1 of kind 2, Shared, is
  // 0x10002.
  EXPECT_EQ(Store(Shared, "a"), 0x10002u);
  EXPECT_EQ(Store(Shared, Define("b", "PWD=open sesame;")), 0x20002u);

  TQRdbmsConnect record = Define("b", "PWD=open sesame;");
  // Define leaves the id at 0, so the number that the file gave out must be set before the bytes
  // can match. The int32_t written after the record is the owner.
  record.SetId(2);
  MemoryWriter expected;
  expected.medium << record << int32_t{0};
  EXPECT_EQ(ReadStream(*OpenSharedNode(), "b"), expected.GetBytes());
  EXPECT_EQ(ReadStream(*OpenShared()->NodeOpenChild("Header"), "MagicID"), Bytes("0300"));
  EXPECT_EQ(ReadFile(PathOf(Shared)).find("sesame"), std::string::npos);
}

TEST_F(ConnectionFiles, AnEntrysStreamFormAddsKindAccessAndState) {
  MemoryWriter out;
  out.medium << TQConnectEntry({Define("a"), -2}, Repository, ConnectionAccess::ReadOnly, Modified);
  // After the record come owner -2, kind 4 in two bytes, then access 2 and state 4 in four bytes
  // each.
  EXPECT_THAT(out.GetBytes(), testing::EndsWith(Bytes("feffffff 0400 02000000 04000000")));

  auto* entry = new TQConnectEntry;
  list_.GetEntries().AddTail(entry);
  MemoryReader in(out.GetBytes());
  in.medium >> *entry;
  EXPECT_EQ(Listed(), "R0:a=old*!");
  EXPECT_EQ(entry->GetOwner(), -2);
}

TEST_F(ConnectionFiles, DocumentsFindWhatWasSavedWhileTheFileIsOpen) {
  const auto item = TQResourceItem::Create(ResourceItemKind::Overridable, nullptr);
  item->SetConnection(Define("sales", "from the document"));
  Store(Personal, "sales");
  // The only "sales" so far is a personal one, and a document does not find that.
  EXPECT_FALSE(item->Refresh().IsSuccess());

  Store(Shared, {0, "sales", "R", "N", "C", "P", 5});
  // list_ stays open from here on, so each Refresh below reads the file while another list has it.
  list_.Open();
  Get(1, Shared).SetConnect("moved house");
  Get(1, Shared).SetState(Modified);
  ASSERT_TRUE(list_.Save().IsSuccess() && item->Refresh().IsSuccess());
  EXPECT_EQ(Describe(item->GetConnection()), "1|sales|R|N|moved house|P|5");

  Get(1, Shared).SetState(Deleted);
  ASSERT_TRUE(list_.Save().IsSuccess());
  EXPECT_FALSE(item->Refresh().IsSuccess());
}

TEST_F(ConnectionFiles, KeepUsersApart) {
  Store(Personal, "ann's");
  Store(Shared, "ours");
  session_.name = "bob";
  Store(Personal, "bob's");
  // Id 2 shows that both users draw on one counter for personal connections, although each sees
  // only their own.
  EXPECT_EQ(Stored(), "S1:ours=old P2:bob's=old");
  session_.name = "ann";
  EXPECT_EQ(Stored(), "S1:ours=old P1:ann's=old");
}

TEST_F(ConnectionFiles, SaveWritesEveryStateAndCloseOnlyWhenAsked) {
  for (const char* name : {"a", "b", "c", "d"}) Store(Shared, name);
  list_.Open();
  Get(1, Shared).SetState(Deleted);
  Get(2, Shared).SetState(Deleted);
  Get(4, Shared).SetConnect("x");
  Get(4, Shared).SetState(Modified);
  // Takes the name of the entry deleted in the same Save. That works only if deletions are carried
  // out before additions.
  Append(Shared, "a");
  ASSERT_TRUE(list_.Save().IsSuccess());
  EXPECT_EQ(Listed(), "S3:c=old S4:d=x S5:a=new");

  Append(Personal, "dropped");
  EXPECT_TRUE(list_.Close(false).IsSuccess());
  EXPECT_EQ(Stored(), "S3:c=old S4:d=x S5:a=new");
}

TEST_F(ConnectionFiles, AFailedFileKeepsItsChangesAndTheOthersAreSaved) {
  Store(Shared, "a");
  list_.Open();
  Get(1, Shared).SetState(Deleted);
  Append(Shared, "b");
  Append(Personal, "c");
  {
    // The shared file is gone from its path for this block alone, so its commit fails while the
    // personal file can still be written.
    const MislaidFile mislaid(Shared);
    EXPECT_FALSE(list_.Save().IsSuccess());
  }
  EXPECT_EQ(Listed(), "S1:a=old- S0:b=new+ P1:c=new");
  EXPECT_EQ(Stored(), "S1:a=old P1:c=new");

  EXPECT_TRUE(list_.Close(true).IsSuccess());
  // "b" gets id 2, so the failed attempt used up no number.
  EXPECT_EQ(Stored(), "S2:b=new P1:c=new");
}

TEST_F(ConnectionFiles, AFullDiskIsReportedAndLosesNothing) {
  Store(Shared, "a");
  Store(Shared, "b");
  const std::string before = ReadFile(PathOf(Shared));
  list_.Open();
  const std::vector<std::string> files = ListFilesBeside(Shared);
  Get(1, Shared).SetState(Deleted);
  // As long as the whole file was before, so the new contents cannot fit within any of the limits
  // tried below.
  Get(2, Shared).SetParameters(TQString(std::string(before.size(), 'x')));
  Get(2, Shared).SetState(Modified);
  Append(Shared, "c");

  const auto save_within = [&](uint64_t room) {
    // Holds for the one Save: the limit ends when the lambda returns, and the files can then be
    // read and written normally.
    const FileSizeLimit full(room);
    return list_.Save();
  };
  for (const uint64_t room : {size_t{0}, before.size() / 2, before.size()}) {
    EXPECT_FALSE(save_within(room).IsSuccess()) << room;
    EXPECT_EQ(Listed(), "S1:a=old- S2:b=old* S0:c=new+");
    EXPECT_TRUE(ReadFile(PathOf(Shared)) == before) << room;
    // No half-written helper file may be left beside the real one.
    EXPECT_EQ(ListFilesBeside(Shared), files);
  }
  EXPECT_TRUE(list_.Close(true).IsSuccess());
  // "b" still reads "old" because its parameters were changed, not its connect string.
  EXPECT_EQ(Stored(), "S2:b=old S3:c=new");
}

TEST_F(ConnectionFiles, EveryFailingFileCallIsReportedAndLosesNothing) {
  Store(Shared, "a");
  Store(Shared, "b");
  const std::string before = ReadFile(PathOf(Shared));
  const std::vector<std::string> files = ListFilesBeside(Shared);
  const auto open_and_change = [&] {
    // Each round starts afresh. The list must let go of the file, with its pending changes, before
    // the old bytes are put back.
    list_.Close(false);
    WriteFile(PathOf(Shared), before);
    list_.Open();
    Get(1, Shared).SetState(Deleted);
    Get(2, Shared).SetParameters(TQString(std::string(before.size(), 'x')));
    Get(2, Shared).SetState(Modified);
    Append(Shared, "c");
  };
  ExpectEachFailingCallReported(
      open_and_change, [&] { return list_.Save().IsSuccess(); },
      [&](os::FileCall failed) {
        // Also holds when SyncFolder fails: the new contents are in place by then, but Save
        // reports a failure and the entries stay marked as unsaved.
        EXPECT_EQ(Listed(), "S1:a=old- S2:b=old* S0:c=new+");
        // By then the new file has taken the old one's name.
        EXPECT_NE(ReadFile(PathOf(Shared)) == before, failed == os::FileCall::SyncFolder);
        EXPECT_EQ(ListFilesBeside(Shared), files);
      });
  EXPECT_TRUE(list_.Close(true).IsSuccess());
  EXPECT_EQ(Stored(), "S2:b=old S3:c=new");
}

// Each version changes one connection and replaces another, whose record id shows where the counter stands.
TEST_F(ConnectionFiles, AKilledSaveLeavesTheOldConnectionsOrTheNewAndNoLitter) {
  const auto save = [&](uint32_t version) {
    const std::string number = std::to_string(version);
    list_.Open();
    Get(1, Shared).SetConnect(number.c_str());
    Get(1, Shared).SetState(Modified);
    // Version n deletes the record that version n-1 added and adds one named n with id n+1. After
    // version 3 the store reads "S1:a=3 S4:3=new". Version 1 has no predecessor to delete.
    if (version > 1) Get(version, Shared).SetState(Deleted);
    Append(Shared, number.c_str());
    return list_.Close(true).IsSuccess();
  };
  const auto load = [&]() -> uint32_t {
    const std::string stored = Stored();
    uint32_t version = 0;
    // Reads the number after the first "=", which is the connect string of record 1, and stops at
    // the space.
    std::istringstream(stored.substr(stored.find('=') + 1)) >> version;
    const std::string number = std::to_string(version);
    // Rebuilds the whole text from that number. Any mixture of two versions differs from it and
    // gives 0.
    return stored == "S1:a=" + number + " S" + std::to_string(version + 1) + ":" + number + "=new" ? version : 0;
  };
  Store(Shared, "a");
  ASSERT_TRUE(save(1));
  // Taken after a complete save, so leftovers of killed ones show up as additional names at the
  // end.
  const std::vector<std::string> files = ListFilesBeside(Shared);
  ExpectKillsLeaveWholeVersions(save, load);
  EXPECT_TRUE(save(load() + 1));
  EXPECT_EQ(ListFilesBeside(Shared), files);
}

TEST_F(ConnectionFiles, AChangeThatIsRefusedLeavesNoTraceOfTheOthers) {
  Store(Shared, "a");
  // One name is taken and the other is blank. "b" is valid and comes first, yet it must not be
  // written when its companion is refused.
  for (const char* name : {"a", "  "}) {
    list_.Open();
    Append(Shared, "b");
    Append(Shared, name);
    EXPECT_FALSE(list_.Close(true).IsSuccess());
  }
  Store(Shared, "c");
  // "c" gets id 2, so neither refused attempt moved the counter.
  EXPECT_EQ(Stored(), "S1:a=old S2:c=old");
}

TEST_F(ConnectionFiles, RecordIdsRunOutRatherThanComeRound) {
  Store(Shared, "a");
  // Sets the counter to 0xfffe, or 65534, the last number that is given out.
  WriteStream(*OpenShared()->NodeOpenChild("Header"), "MagicID", Bytes("feff"));
  EXPECT_EQ(Store(Shared, "last"), 0xfffe0002u);

  list_.Open();
  uint32_t id = 1;
  EXPECT_FALSE(list_.Add(Define("one more"), Shared, id).IsSuccess());
  // A refused Add resets the caller's id, which was 1 before.
  EXPECT_EQ(id, 0u);
  // Deleting takes no new number, so saving still works with the counter at its end.
  Get(1, Shared).SetState(Deleted);
  EXPECT_TRUE(list_.Save().IsSuccess());
  EXPECT_EQ(Stored(), "S65534:last=old");
}

TEST_F(ConnectionFiles, ADamagedFileIsSkippedAndNeverReplaced) {
  Store(Personal, "mine");
  Store(Shared, "ours");
  const std::string sound = ReadFile(PathOf(Shared));
  const auto damage_header = [&](const auto& damage) {
    WriteFile(PathOf(Shared), sound);
    // The node pointers are temporaries, gone by the end of this statement, before the file is
    // read back.
    damage(*OpenShared()->NodeOpenChild("Header"));
    return ReadFile(PathOf(Shared));
  };
  const std::string bad_header = damage_header([](TQContainerNode& header) { WriteStream(header, "MagicID", "?"); });
  const std::string damaged[] = {
      bad_header,
      bad_header.substr(0, 1000),
      damage_header([](TQContainerNode& header) { WriteStream(header, "Version", Bytes("0500 'V'")); }),
      damage_header([](TQContainerNode& header) { header.NodeDeleteStream(header.NodeOpenStream("Version")); }),
      "no container",
  };

  for (const std::string& bytes : damaged) {
    WriteFile(PathOf(Shared), bytes);
    ASSERT_TRUE(list_.Open().IsSuccess());
    EXPECT_EQ(Listed(), "P1:mine=old");
    // Nothing has changed for the damaged file, so saving succeeds. Once a shared entry is
    // waiting, closing fails rather than overwrite the file.
    EXPECT_TRUE(list_.Save().IsSuccess());
    Append(Shared, "b");
    EXPECT_FALSE(list_.Close(true).IsSuccess());
    EXPECT_EQ(ReadFile(PathOf(Shared)), bytes);
  }
  EXPECT_THAT(user_.GetMessages(), IsEmpty());
}

TEST_F(ConnectionFiles, ADamagedRecordHidesTheLaterOnesAndTheyAreKept) {
  for (const char* name : {"a", "b", "c"}) Store(Shared, name);
  const std::string record = *ReadStream(*OpenSharedNode(), "b");
  // One byte short, so reading stops at "b" and does not reach "c".
  WriteStream(*OpenSharedNode(), "b", record.substr(0, record.size() - 1));

  list_.Open();
  EXPECT_EQ(Listed(), "S1:a=old");
  uint32_t id = 0;
  // "c" is not listed, but its name is still taken in the file. "d" is free and gets id 4, past
  // the hidden records.
  EXPECT_FALSE(list_.Add(Define("c", "new"), Shared, id).IsSuccess());
  EXPECT_TRUE(list_.Add(Define("d", "new"), Shared, id).IsSuccess());
  // The file must be released before the record is repaired behind the list's back.
  list_.Close(false);

  WriteStream(*OpenSharedNode(), "b", record);
  EXPECT_EQ(Stored(), "S1:a=old S2:b=old S3:c=old S4:d=new");
}

TEST_F(ConnectionFiles, AreReadOnlyWhileAnotherProcessHasThem) {
  Store(Shared, "a");
  {
    const ChildProcess other([&](const auto& ready) {
      uint32_t id = 0;
      list_.Open();
      list_.Add(Define("theirs"), Shared, id);
      // Called after the add, so the parent finds both entries. pause then keeps the child, and
      // with it the open files, until it is stopped.
      ready();
      return pause() == 0;
    });
    list_.Open();
    EXPECT_EQ(Listed(), "S1:a=old! S2:theirs=old!");
    // Without changes there is nothing to write, so read-only files are no failure.
    EXPECT_TRUE(list_.Save().IsSuccess());
    Get(1, Shared).SetState(Deleted);
    Append(Personal, "mine");
    EXPECT_FALSE(list_.Save().IsSuccess());
  }
  // Its view is still the old one, so it must not write even now.
  EXPECT_FALSE(list_.Close(true).IsSuccess());
  Store(Shared, "mine");
  EXPECT_EQ(Stored(), "S1:a=old S2:theirs=old S3:mine=old");
}

TEST_F(ConnectionFiles, ProcessesThatAddAtOnceLoseNothingThatTheyWereToldIsSaved) {
  constexpr int kEach = 10;
  const auto add_all = [&](const std::string& prefix) {
    for (int saved = 0; saved < kEach;) {
      TQConnectionList list(&client_);
      uint32_t id = 0;
      list.Open();
      // Adds 1 only on success. Otherwise the same name is tried again with a new list, which may
      // find the file free this time.
      saved += list.Add(Define((prefix + std::to_string(saved)).c_str()), Shared, id).IsSuccess();
    }
  };
  ChildProcess other([&](const auto& ready) {
    // Comes before the work, so that both processes add at the same time.
    ready();
    add_all("theirs");
    return true;
  });
  add_all("mine");
  ASSERT_TRUE(other.Succeeds());

  list_.Open();
  std::set<TQString> names;
  // Twenty additions must have the ids 1 to 20 without a gap; a lost one would leave a hole or a
  // repeated name.
  for (uint32_t record_id = 1; record_id <= 2 * kEach; ++record_id) {
    ASSERT_NE(list_.Find(TQMakeConnectionId(record_id, Shared)), nullptr) << Listed();
    names.insert(Get(record_id, Shared).GetLogName());
  }
  EXPECT_EQ(names.size(), 2u * kEach);
}

TEST_F(ConnectionFiles, AHandleRefreshesItselfThroughItsServer) {
  const uint32_t id = Store(Personal, {0, "a", "R", "N", "C", "P", 5});
  list_.Open();

  TQConnectHandle handle(id, &client_);
  ASSERT_TRUE(handle.Refresh().IsSuccess());
  EXPECT_EQ(Describe(handle), "1|a|R|N|C|P|5");
  EXPECT_EQ(handle.GetKind(), Personal);
  EXPECT_FALSE(TQConnectHandle(TQMakeConnectionId(1, Shared), &client_).Refresh().IsSuccess());
  // Record 1 exists, but this handle is passed no client to ask.
  EXPECT_FALSE(TQConnectHandle(handle, 1, Personal).Refresh().IsSuccess());
}

}  // namespace
}  // namespace tq::test
