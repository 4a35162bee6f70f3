/*
 * Checks how users share one loaded document: who may use, lock, release and close it, and when
 * the owner is called. Each test starts with Ann having the stored note open and shared_ pointing
 * to it; Bob joins when a test opens the same file for him. Documents are found by the key in
 * their header, while a lock is tied to the copy that its holder was given. The owner's received
 * list shows which requests got past the manager.
 */
#include "agentbus/bus_error.h"
#include "manager_fixture.h"
#include "support/fake_user_context.h"

namespace tq::test {
namespace {

using enum ResourceError;
using testing::ElementsAre;

class ResourceSharing : public ManagerFixture {
 protected:
  void SetUp() override {
    StoreNote();
    // StoreNote has already reached the owner, and the tests count calls from Ann's open on.
    owner_.received.clear();
    ASSERT_EQ(ann_.Open(OpenFile()), kDone);
    shared_ = ann_.GetNote();
  }

  Note* shared_ = nullptr;
};

TEST_F(ResourceSharing, LoadsOnceAndDeletesAfterTheLastUseOfTheLastUser) {
  // Has the key of the note at another address, and can still be sent once the note itself is
  // gone.
  TQResource same_name(*shared_);
  EXPECT_EQ(bob_.Release(shared_), NotUser);
  ann_.Open(OpenFile());
  bob_.Open(OpenFile());
  EXPECT_EQ(bob_.GetNote(), shared_);
  EXPECT_EQ(ann_.Release(), kDone);
  EXPECT_EQ(ann_.GetNote(), nullptr);
  EXPECT_EQ(bob_.Release(), kDone);
  EXPECT_EQ(Send(bob_.request.SetCommand6(nullptr, shared_)), kDone);
  // The manager does not go while a document is open.
  EXPECT_EQ(Send(bob_.request.SetReleaseAgent(nullptr)), kFailed);

  EXPECT_EQ(ann_.Release(&same_name), kDone);
  EXPECT_THAT(owner_.received, ElementsAre(BusCommand::Open, BusCommand::Release));
  EXPECT_EQ(Send(bob_.request.SetCommand7(nullptr, &same_name)), NotOpen);
  EXPECT_EQ(Send(bob_.request.SetReleaseAgent(nullptr)), kDone);
}

TEST_F(ResourceSharing, StaysOpenWhenTheOwnerRefusesToLetGo) {
  owner_.handler = [](TQBusMessage&) { return TQSuccess::Failure(); };
  EXPECT_EQ(ann_.Release(), kFailed);
  EXPECT_EQ(ann_.Lock(), kDone);
  EXPECT_EQ(ann_.Close(), kFailed);
  EXPECT_EQ(ann_.Lock(shared_), kDone);
}

TEST_F(ResourceSharing, LetsOneUserAtATimeUpdate) {
  TQBusMessage question(0, "RESMGR");
  ASSERT_EQ(Send(question.SetGetContext()), kDone);
  // Asked during and after the lock through the same reference, so it has to answer from the
  // manager's present state.
  const auto& context = dynamic_cast<TQResourceManagerContext&>(*question.GetReply());

  EXPECT_EQ(bob_.Lock(shared_), NotUser);
  bob_.Open(OpenFile());
  // No copy exists yet, so this text lands in shared_ itself; the save is what gets refused.
  EXPECT_EQ(ann_.Write("unlocked"), NotLockHolder);
  ASSERT_EQ(ann_.Lock(), kDone);
  Note* copy = ann_.GetNote();
  EXPECT_EQ(context.GetLockHolder(shared_), &ann_);
  EXPECT_TRUE(context.IsLockedBy(&ann_, copy));
  EXPECT_FALSE(context.IsLockedBy(&ann_, shared_) || context.IsLockedBy(&bob_, copy));

  EXPECT_EQ(bob_.Lock(), Locked);
  EXPECT_EQ(bob_.Unlock(copy), NotLockHolder);
  EXPECT_EQ(bob_.Write("stolen"), NotLockHolder);
  EXPECT_EQ(ann_.Release(shared_), StillLocked);
  // Unlocking takes the copy; the shared document does not stand for it, even from the holder.
  EXPECT_EQ(ann_.Unlock(shared_), NotLockHolder);
  EXPECT_EQ(ann_.Release(copy), StillLocked);

  EXPECT_EQ(ann_.Unlock(copy), kDone);
  EXPECT_EQ(ann_.GetNote(), shared_);
  EXPECT_EQ(context.GetLockHolder(shared_), nullptr);
  EXPECT_EQ(bob_.Lock(shared_), kDone);
}

TEST_F(ResourceSharing, ClosesOnlyForTheOnlyUser) {
  EXPECT_EQ(bob_.Close(shared_), NotUser);
  bob_.Open(OpenFile());
  EXPECT_EQ(ann_.Close(), InUse);
  bob_.Release();
  EXPECT_EQ(ann_.Close(), kDone);
  EXPECT_TRUE(notes_.empty());
  EXPECT_EQ(Send(ann_.request.SetReleaseAgent(nullptr)), kDone);
}

TEST_F(ResourceSharing, AClosedDocumentIsGoneHoweverOftenItWasOpenedAndWhileLocked) {
  TQResource same_name(*shared_);
  ann_.Open(OpenFile());
  ASSERT_EQ(ann_.Lock(), kDone);
  // Ends both of Ann's uses and her lock at once, where Release would count down one use.
  EXPECT_EQ(ann_.Close(), kDone);
  EXPECT_TRUE(notes_.empty());
  EXPECT_EQ(ann_.GetNote(), nullptr);
  EXPECT_EQ(Send(ann_.request.SetCommand6(nullptr, &same_name)), NotOpen);
  ASSERT_EQ(bob_.Open(OpenFile()), kDone);
  EXPECT_EQ(bob_.GetNote(), &notes_.back());
}

TEST_F(ResourceSharing, ReadsAHeaderForAnyoneAndJoinsOnlyTheSamePerson) {
  TQResourceMessage anonymous(0);
  ASSERT_EQ(Send(anonymous.SetGetContext(OpenFile())), kDone);
  EXPECT_EQ(dynamic_cast<TQResourceHeader&>(*anonymous.GetContent()).GetKey(), shared_->GetHeader().GetKey());

  FakeUserContext anns_session;
  FakeUserContext bobs_session;
  ann_.SetWord2(&anns_session);
  bob_.SetWord2(&bobs_session);
  for (const bool same_person : {false, true}) {
    bobs_session.id = same_person ? anns_session.id : 99;
    ASSERT_EQ(Send(bob_.request.SetGetContext(OpenFile())), kDone);
    // The same person gets the open document at once, and the message gives up its node; the other
    // person gets just the header.
    EXPECT_EQ(bob_.GetNote(), same_person ? shared_ : nullptr);
    EXPECT_EQ(bob_.request.GetNode() == nullptr, same_person);
  }
  EXPECT_THAT(owner_.received, ElementsAre(BusCommand::Open));
}

TEST_F(ResourceSharing, PassesAQuestionForAContextToTheOwner) {
  owner_.handler = nullptr;
  // Without a node this command is a question for the owner; with one, the manager reads the
  // header itself.
  EXPECT_EQ(Send(bob_.request.SetGetContext()), kDone);
  EXPECT_EQ(owner_.received.back(), BusCommand::GetContext);
}

TEST_F(ResourceSharing, SaysWhatIsWrongWithARequest) {
  for (const auto& [command, error] :
       {std::pair(0U, UnknownCommand), {12, UnknownCommand}, {15, kFailed}, {16, kFailed}, {20, UnknownCommand}}) {
    EXPECT_EQ(Send(ann_.request.SetCommand(BusCommand{command})), error) << command;
  }
  TQBusMessage plain(&bob_, "RESMGR");
  EXPECT_EQ(Send(plain), NoResource);
  EXPECT_EQ(Send(plain.SetCreate()), kFailed);
  EXPECT_EQ(Send(plain.SetCommand(BusCommand::Open)), NoNode);
  TQResourceMessage anonymous(0);
  EXPECT_EQ(Send(anonymous.SetCreate(nullptr)), NoRequester);

  // Sent directly, as Send would reset the error before its text can be read.
  TQBus_SendMessage(bob_.request.SetUnlock(shared_));
  EXPECT_EQ(dynamic_cast<TQBusError&>(*bob_.request.GetErrorObject()).GetMessage(&bob_).View(),
            "The document must be locked for update first.");
}

}  // namespace
}  // namespace tq::test
