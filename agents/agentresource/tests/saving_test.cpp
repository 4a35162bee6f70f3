/*
 * Checks what a save leaves in the file, in the shared document and in the user's own copy, when
 * it succeeds and when it fails part of the way. A user locks a document to get a copy and writes
 * that copy; the manager commits it before it updates the shared note. The tests read the file
 * through a newly opened node and the shared state through notes_, so they see the two apart.
 */
#include <filesystem>

#include "manager_fixture.h"
#include "support/failing_file_calls.h"
#include "support/mishaps.h"

namespace tq::test {
namespace {

using enum ResourceError;
using testing::ElementsAre;
using ResourceSaving = ManagerFixture;

// Too long to wait in memory for the commit.
std::string LongText(uint32_t version) { return std::string(100'000, '-') + std::to_string(version); }

TEST_F(ResourceSaving, BringsADocumentBackAsItWasSaved) {
  StoreNote("hello");
  EXPECT_TRUE(notes_.empty());
  ASSERT_EQ(ann_.Open(OpenFile("a.doc", ContainerMode::ReadWrite)), kDone);
  EXPECT_EQ(ann_.GetNote()->text, "hello");
  const TQResourceHeader& header = ann_.GetNote()->GetHeader();
  EXPECT_EQ(header.GetOwnerAgentName().View(), "RESMGR");
  EXPECT_EQ(header.GetAgentId(0), owner_.GetAgentNumber());
  EXPECT_FALSE(header.IsLocal());
}

TEST_F(ResourceSaving, GivesEachNewDocumentANameOfItsOwn) {
  ASSERT_EQ(ann_.Create(), kDone);
  ASSERT_EQ(ann_.Create(), kDone);
  EXPECT_TRUE(notes_.front().GetHeader().IsLocal());
  EXPECT_THAT(notes_.front().GetHeader().GetKey(), testing::MatchesRegex("#Local#[0-9]{8,13}#0"));
  EXPECT_THAT(notes_.back().GetHeader().GetKey(), testing::EndsWith("#1"));
}

TEST_F(ResourceSaving, CommitsAndUpdatesTheSharedDocumentAndTellsItsOtherUsers) {
  ASSERT_EQ(ann_.Create(), kDone);
  Note* shared = ann_.GetNote();
  ann_.Lock();
  // A created document has no node yet, and this request brings none.
  EXPECT_EQ(ann_.Write("nowhere"), NoNode);
  ASSERT_EQ(ann_.Write("first", OpenFile("a.doc", ContainerMode::Create)), kDone);
  EXPECT_FALSE(ann_.GetNote()->HasNoStoredHeader());
  ASSERT_EQ(bob_.Open(OpenFile()), kDone);
  EXPECT_EQ(bob_.GetNote(), shared);

  ann_.GetNote()->GetHeader().SetTextA("title");
  // The document has its node by now, so the one given here is passed over and a.doc gets the
  // text.
  ASSERT_EQ(ann_.Write("second", ContainerOpenInMemory()), kDone);
  EXPECT_EQ(ReadStream(*OpenFile(), "Text"), "second");
  EXPECT_EQ(shared->text, "second");
  EXPECT_EQ(shared->GetHeader().GetTextA().View(), "title");
  EXPECT_THAT(bob_.events, ElementsAre(std::pair<TQFirst*, int32_t>(shared, 2)));
  EXPECT_TRUE(ann_.events.empty());
}

TEST_F(ResourceSaving, LeavesNothingOfASaveThatFails) {
  StoreNote();
  const std::string before = DumpNode(*OpenFile());
  TQContainerNodePtr file = OpenFile("a.doc", ContainerMode::ReadWrite);
  ann_.Open(file);
  ann_.Lock();
  ann_.GetNote()->GetHeader().SetTextA("changed");
  // Fails after the header and the text have gone into the node, so there is something to undo.
  EXPECT_EQ(ann_.Write("unsavable"), kFailed);
  EXPECT_EQ(notes_.front().text, "first");
  EXPECT_TRUE(ContainerCloseTop(file).IsSuccess());
  EXPECT_EQ(DumpNode(*OpenFile()), before);
}

TEST_F(ResourceSaving, ReportsAFullDiskAndLosesNeitherTheOldDocumentNorTheChanges) {
  StoreNote();
  ann_.Open(OpenFile("a.doc", ContainerMode::ReadWrite));
  ann_.Lock();
  const auto write_within = [&](uint64_t room) {
    const FileSizeLimit full(room);
    return ann_.Write(LongText(1));
  };
  // LongText(1) has 100,001 characters, one more than the largest room here.
  for (const uint64_t room : {0, 20'000, 50'000, 100'000}) {
    EXPECT_EQ(write_within(room), kFailed) << room;
    EXPECT_EQ(ContainerLastError().GetErrorCode(), ContainerErrorCode::WriteFailed);
    EXPECT_EQ(ReadStream(*OpenFile(), "Text"), "first");
    EXPECT_EQ(notes_.front().text, "first");
  }
  // Sent without Write, which would set the text again: the copy must still have it from the
  // failed attempts.
  EXPECT_EQ(Send(ann_.request.SetSave(nullptr, nullptr)), kDone);
  EXPECT_TRUE(ReadStream(*OpenFile(), "Text") == LongText(1));
}

TEST_F(ResourceSaving, EveryFailingFileCallIsReportedAndLosesNeitherTheOldDocumentNorTheChanges) {
  StoreNote();
  const std::vector<std::string> files = ListFiles(SandboxPath());
  ann_.Open(OpenFile("a.doc", ContainerMode::ReadWrite));
  ann_.Lock();
  ExpectEachFailingCallReported([&] { ASSERT_EQ(ann_.Write("first"), kDone); },
                                [&] { return ann_.Write(LongText(2)) == kDone; },
                                [&](os::FileCall failed) {
                                  // By then the new file has taken the old one's name.
                                  const std::string stored = failed == os::FileCall::SyncFolder ? LongText(2) : "first";
                                  EXPECT_TRUE(ReadStream(*OpenFile(), "Text") == stored);
                                  // Holds for SyncFolder too: the file is new by then, but the
                                  // shared note changes only after a save that succeeds.
                                  EXPECT_EQ(notes_.front().text, "first");
                                  EXPECT_TRUE(ann_.GetNote()->text == LongText(2));
                                  EXPECT_EQ(ListFiles(SandboxPath()), files);
                                });
}

TEST_F(ResourceSaving, AKilledSaveLeavesTheOldDocumentOrTheNewAndNoLitter) {
  const auto save = [&](uint32_t version) {
    User user;
    if (user.Open(OpenFile("a.doc", ContainerMode::ReadWrite)) != kDone || user.Lock() != kDone) return false;
    // Number and text carry the same version, so load can tell a mixture of two saves from a whole
    // one.
    user.GetNote()->GetHeader().SetNumberA(version);
    return user.Write(LongText(version)) == kDone && user.Unlock() == kDone && user.Release() == kDone;
  };
  // Gives 0 for a file that does not open, or whose text does not fit its number, so 0 cannot
  // serve as a version.
  const auto load = [&]() -> uint32_t {
    User user;
    if (user.Open(OpenFile()) != kDone) return 0;
    const uint32_t version = user.GetNote()->GetHeader().GetNumberA();
    // Compared before the release, which takes the note out of the message.
    const bool whole = user.GetNote()->text == LongText(version);
    return user.Release() == kDone && whole ? version : 0;
  };
  StoreNote();
  // The note from StoreNote would load as 0, so a whole version has to be there before the kills
  // begin.
  ASSERT_TRUE(save(1));
  const std::vector<std::string> files = ListFiles(SandboxPath());
  ExpectKillsLeaveWholeVersions(save, load);
  EXPECT_TRUE(save(1));
  EXPECT_EQ(ListFiles(SandboxPath()), files);
}

TEST_F(ResourceSaving, CanSaveANewDocumentElsewhereAfterAFailure) {
  StoreNote();
  ann_.Create();
  ann_.Lock();
  EXPECT_EQ(ann_.Write("mine", OpenFile()), NoHeaderStream);
  EXPECT_EQ(ann_.Write("unsavable", OpenFile("b.doc", ContainerMode::Create)), kFailed);
  // A node from a failed save is not kept; if it were, this one would be passed over, as happens
  // to a document that has its node.
  EXPECT_EQ(ann_.Write("mine", OpenFile("c.doc", ContainerMode::Create)), kDone);
  EXPECT_EQ(ReadStream(*OpenFile("c.doc"), "Text"), "mine");
}

TEST_F(ResourceSaving, KeepsApartFilesThatDifferOnlyInCase) {
  StoreNote();
  // Throws where the file system takes the two names for one.
  std::filesystem::copy_file(SandboxPath("a.doc"), SandboxPath("A.doc"));
  ann_.Open(OpenFile("a.doc"));
  bob_.Open(OpenFile("A.doc"));
  EXPECT_EQ(notes_.size(), 2U);

  ann_.Lock();
  // Points Ann's copy at the file that Bob has open, so the save would put two documents under one
  // key.
  ann_.GetNote()->SetNode(OpenFile("A.doc", ContainerMode::ReadWrite));
  EXPECT_EQ(ann_.Write("over the other"), InUse);
}

TEST_F(ResourceSaving, OpensNothingWithoutASoundHeader) {
  const TQContainerNodePtr node = ContainerOpenInMemory();
  EXPECT_EQ(ann_.Open(nullptr), NoNode);
  EXPECT_EQ(ann_.Open(node), NoHeaderStream);
  // The failed open must not create the header's child node.
  EXPECT_EQ(DumpNode(*node), "");
  WriteStream(*node->NodeCreateChild("ResourceHeader"), "Descriptor", "rubbish");
  EXPECT_EQ(ann_.Open(node), BadHeader);
  EXPECT_TRUE(owner_.received.empty());
}

TEST_F(ResourceSaving, HandsOutNothingThatTheOwnerDidNotProduce) {
  StoreNote();
  ann_.Create();
  const FakeAgent::Handler serve = std::exchange(owner_.handler, nullptr);
  EXPECT_EQ(ann_.Create(), NotProduced);
  owner_.handler = [](TQBusMessage&) { return TQSuccess::Failure(); };
  EXPECT_EQ(ann_.Create(), kFailed);
  ann_.request.SetResource(&notes_.front());
  EXPECT_EQ(ann_.Open(OpenFile()), NotProduced);

  // An owner that gives a second document the name of the first gets it back.
  owner_.handler = [&](TQBusMessage& message) {
    const TQSuccess result = serve(message);
    // Runs for the giving back as well: by then the first note is the last in the list and just
    // gets its own path again.
    notes_.back().GetHeader().SetPath(TQString(notes_.front().GetHeader().GetPath()));
    return result;
  };
  EXPECT_EQ(ann_.Create(), NotProduced);
  EXPECT_EQ(ann_.GetNote(), nullptr);
  EXPECT_EQ(notes_.size(), 1U);

  // Names the manager as the owner of the document, so forwarding would lead back to itself.
  TQResourceMessageForAgent circular(&ann_, "RESMGR");
  EXPECT_EQ(Send(circular.SetCreate(nullptr)), kFailed);
}

}  // namespace
}  // namespace tq::test
