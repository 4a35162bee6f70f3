/*
 * Sends broadcasts between real processes. The receivers are children that collect what they hear
 * and report by their exit whether it was what they expected, while the test process does the
 * sending. A file in the sandbox shows the sender that a receiver's callback has run.
 */
#include "agentbus/broadcast.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "os/event_loop.h"
#include "os/mailbox.h"
#include "support/child_process.h"
#include "support/sandbox.h"

// A receiver lasts as long as its process, so each is made in a child.
namespace tq::test {
namespace {

// Each child process fills its own copy.
std::vector<std::string> heard;

void Hear(int32_t) {
  TQString text;
  TQBus_GetBroadcastText(text);
  heard.emplace_back(text.View());
  WriteFile(SandboxPath("last"), text.View());
}

TEST(Broadcast, ReachesEveryOtherProcessBeforeItReturns) {
  // The second text is sent with 5000 characters and arrives cut to 255.
  const std::vector<std::string> expected = {"NewUnivers", std::string(255, 'x')};
  const auto listen = [&](const auto& ready) {
    if (!TQBus_InitBroadcast(Hear)) return false;
    // Signalled after the receiver exists, or the first broadcast could be sent too early.
    ready();
    os::RunEventLoopUntil([&] { return heard.size() == expected.size(); });
    TQString outside = "unchanged";
    // Outside a callback there is no text, and the argument must stay as it was.
    TQBus_GetBroadcastText(outside);
    return heard == expected && outside == "unchanged";
  };
  ChildProcess first(listen);
  ChildProcess second(listen);

  os::BroadcastMessage({.name = "another message", .text = "not for them"});
  EXPECT_FALSE(TQBus_Broadcast("").IsSuccess());
  EXPECT_TRUE(TQBus_Broadcast("NewUnivers").IsSuccess());
  // Read without waiting, so it fails if the broadcast returns before the callbacks have run.
  EXPECT_EQ(ReadFile(SandboxPath("last")), "NewUnivers");
  EXPECT_TRUE(TQBus_Broadcast(TQString('x', 5000)).IsSuccess());
  EXPECT_TRUE(first.Succeeds());
  EXPECT_TRUE(second.Succeeds());
}

TEST(Broadcast, ASecondInitReplacesTheCallbackYetFailsAndNobodyHearsThemselves) {
  ChildProcess child([](const auto& ready) {
    if (!TQBus_InitBroadcast(TQBus_IgnoreBroadcast) || TQBus_InitBroadcast(Hear).IsSuccess()) return false;
    if (!TQBus_Broadcast("own")) return false;
    ready();
    os::RunEventLoopUntil([] { return !heard.empty(); });
    // Had the child heard itself, "own" would be in front.
    return heard.front() == "other";
  });
  TQBus_Broadcast("other");
  EXPECT_TRUE(child.Succeeds());
}

TEST(Broadcast, KnowsTheTwoUniverseTextsInAnyCase) {
  // "New" sorts after "ModifiedUnivers" but before "NewUnivers", so its 1 fits a comparison with
  // the former.
  for (const auto& [text, order] : {std::pair{"newunivers", 0}, {"MODIFIEDUNIVERS", 0}, {"Gone", -1}, {"New", 1}}) {
    EXPECT_EQ(TQBus_CompareUniverseBroadcast(text), order) << text;
  }
}

}  // namespace
}  // namespace tq::test
