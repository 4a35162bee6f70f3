/*
 * Checks finding, posting and broadcasting between mailboxes, within one process and with a forked
 * child. Handlers run from the event loop, so a receiver has to run it to get its messages. Each
 * child opens its mailbox before calling `ready`, which the ChildProcess constructor waits for, so
 * no broadcast comes too early.
 */
#include "os/mailbox.h"

#include <gmock/gmock.h>
#include <unistd.h>

#include <filesystem>
#include <vector>

#include "os/environment.h"
#include "support/child_process.h"
#include "support/sandbox.h"

namespace tq::os {
namespace {

using namespace std::chrono_literals;
using test::ChildProcess;
using test::SandboxPath;

void Ignore(const ProcessMessage&, uint32_t) {}

TEST(Mailbox, DeliversPostedMessagesInOrderHoweverLongTheFolderIs) {
  const test::ScopedVariable home("TQ_HOME", SandboxPath(std::string(200, 'x')).c_str());
  std::vector<ProcessMessage> received;
  auto mailbox = Mailbox::Open("viewer", [&](const ProcessMessage& message, uint32_t) { received.push_back(message); });
  ASSERT_TRUE(mailbox);
  const MailboxAddress address = mailbox->GetAddress();
  EXPECT_EQ(FindMailbox("viewer"), address);
  // The beginning of a name must not match.
  EXPECT_EQ(FindMailbox("view"), std::nullopt);

  EXPECT_TRUE(PostMessage(address, {"one", 1, 2, "text"}));
  // A refused message must leave no trace: only "one" and "two" arrive below.
  EXPECT_FALSE(PostMessage(address, {.name = "long", .text = std::string(ProcessMessage::kMaxLength, 'x')}));
  EXPECT_TRUE(PostMessage(address, {"two"}));
  RunEventLoopUntil([&] { return received.size() == 2; });
  EXPECT_THAT(received,
              testing::ElementsAre(testing::FieldsAre("one", 1, 2, "text"), testing::FieldsAre("two", 0, 0, "")));

  mailbox.reset();
  EXPECT_FALSE(PostMessage(address, {"late"}));
}

TEST(Mailbox, ABroadcastReturnsOnceOtherProcessesHaveHandledIt) {
  const auto own = Mailbox::Open("listener", Ignore);
  const ChildProcess other([](const auto& ready) {
    const auto mailbox = Mailbox::Open("listener", [](const ProcessMessage& message, uint32_t sender) {
      test::WriteFile(SandboxPath("handled"), message.text + std::to_string(sender));
    });
    ready();
    // The condition is never true, so the child goes on serving until it is killed.
    return RunEventLoopUntil([] { return false; });
  });
  // With an hour as the limit, a prompt return means that the child has handled the message, so
  // its file can be read at once.
  EXPECT_TRUE(BroadcastMessage({.name = "news", .text = "from "}, 1h));
  EXPECT_EQ(test::ReadFile(SandboxPath("handled")), "from " + std::to_string(GetProcessId()));
}

TEST(Mailbox, AStuckReceiverDoesNotHoldTheSenderAndADeadOneIsClearedAway) {
  {
    const ChildProcess stuck([](const auto& ready) {
      const auto mailbox = Mailbox::Open("listener", Ignore);
      ready();
      // The child never runs its event loop, so the message stays unhandled.
      return pause() == 0;
    });
    EXPECT_TRUE(BroadcastMessage({"news"}, 1ms));
    EXPECT_TRUE(FindMailbox("listener"));
  }
  // SIGKILL gave the child no chance to tidy up, so what it left in the runtime folder has to be
  // removed from this side.
  EXPECT_FALSE(FindMailbox("listener"));
  EXPECT_TRUE(std::filesystem::is_empty(GetUserFolder(UserFolder::Runtime)));
}

}  // namespace
}  // namespace tq::os
