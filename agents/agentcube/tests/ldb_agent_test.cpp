/*
 * Drives the "LDB" agent through the bus, both by way of the resource manager and straight to the
 * agent. A single request is reused from step to step, so what one command leaves in it, such as
 * the resource or the node, is the input of the next. The files live in a sandbox and are written
 * by the tests themselves.
 */
#include <gmock/gmock.h>

#include "agentbus/agent_ids.h"
#include "agentbus/bus.h"
#include "resrequest/resource_message.h"
#include "support/containers.h"
#include "support/sandbox.h"
#include "support/started_application.h"
#include "support/test_store.h"

namespace tq::test {
namespace {

class LdbAgent : public testing::Test {
 protected:
  static bool Send(TQBusMessage& message) { return TQBus_SendMessage(message).IsSuccess(); }

  // Past the resource manager.
  bool SendDirectly(TQBusMessage& message) {
    message.SetAgentNumber(TQBus_GetAgentId("LDB"));
    return Send(message);
  }

  // Needs a resource in the request, so call it after a create or open has succeeded. After a lock
  // it gives the update copy.
  TQLDB& Document() { return dynamic_cast<TQLDB&>(*request_.GetResource()); }

  // The order is forced by the manager: it saves only the copy of the lock holder, and refuses to
  // release the last use of a document that is still locked. Callers wrap this in
  // ASSERT_NO_FATAL_FAILURE, because an ASSERT in here leaves only this function.
  void SaveSales() {
    ASSERT_TRUE(Send(request_.SetCreate(nullptr)));
    ASSERT_TRUE(Send(request_.SetLock(nullptr)));
    TQFrame& sales = AddFrame(Document(), "sales", {{"item", ColumnType::String}, {"qty"}}, {{"nut", 2}, {"bolt", 3}});
    // Repeats the star qty times, so 2 gives "**" and 3 gives "***".
    ASSERT_TRUE(DefineColumn(sales, "stars", ColumnType::String, R"(FILL("*",sales/qty[]))").IsSuccess());
    ASSERT_TRUE(Send(request_.SetSave(OpenContainer(path_, ContainerMode::Create), nullptr)));
    ASSERT_TRUE(Send(request_.SetUnlock(nullptr)));
    ASSERT_TRUE(Send(request_.SetRelease(nullptr)));
    request_.SetNode(nullptr);
    request_.ClearResource();
  }

  StartedApplication application_{"agentresource", "#agentcube#cubestore#"};
  const std::string path_ = SandboxPath("sales.ldb");
  TQResourceMessageForAgent request_{application_.GetClient(), "LDB"};
};

TEST_F(LdbAgent, CreatesSavesAndLoadsAStore) {
  ASSERT_NO_FATAL_FAILURE(SaveSales());
  ASSERT_TRUE(Send(request_.SetOpen(OpenContainer(path_, ContainerMode::ReadOnly))));
  EXPECT_EQ(ReadRows(FrameOf(Document(), "sales")), Lines({"nut|2|**", "bolt|3|***"}));
  EXPECT_TRUE(Send(request_.SetRelease(nullptr)));
}

TEST_F(LdbAgent, LeavesNoDocumentBehindWhenTheDataIsDamaged) {
  const TQContainerNodePtr node = OpenContainer(path_, ContainerMode::Create);
  ASSERT_TRUE(WriteStream(*node, "Data", "no store"));
  // Once a container with damaged data, once no container at all. Both go past the manager, which
  // would itself turn away a request without a node.
  for (const TQContainerNodePtr& source : {node, TQContainerNodePtr()}) {
    EXPECT_FALSE(SendDirectly(request_.SetOpen(source)));
    EXPECT_EQ(request_.GetResource(), nullptr);
  }
}

// Whatever the resource manager and the store make of a damaged file must be what was saved, or nothing at all.
TEST_F(LdbAgent, OpensADamagedFileWithItsDataOrNotAtAll) {
  ASSERT_NO_FATAL_FAILURE(SaveSales());
  const std::string sound = ReadFile(path_);
  // True if the file was refused and left no resource, or if it opened with the saved rows and
  // could be released.
  const auto opens_rightly = [&](std::string_view bytes) {
    WriteFile(path_, bytes);
    const bool opened = Send(request_.SetOpen(OpenContainer(path_, ContainerMode::ReadOnly)));
    bool right = !opened && request_.GetResource() == nullptr;
    if (opened) {
      TQFrame* sales = nullptr;
      right = Document().GetFrame("sales", sales, /*copy=*/false).IsSuccess() &&
              ReadRows(*sales) == Lines({"nut|2|**", "bolt|3|***"});
      // The release stands first in the condition, so it is sent even when the rows were wrong.
      // Otherwise the document would stay open into the next round.
      right = Send(request_.SetRelease(nullptr)) && right;
    }
    request_.SetNode(nullptr);
    request_.ClearResource();
    return right;
  };
  ASSERT_TRUE(opens_rightly(sound));
  for (size_t at = 0; at < sound.size(); ++at) {
    if (at % 64 != 0 && sound[at] == '\0') continue;  // Empty space needs only samples.
    std::string damaged = sound;
    // Turns over all eight bits, so the byte is sure to differ: 0x00 becomes 0xFF.
    damaged[at] = static_cast<char>(~damaged[at]);
    ASSERT_TRUE(opens_rightly(damaged)) << "a changed byte at " << at;
  }
  // At the ends of pages, a byte either way, and elsewhere.
  constexpr size_t kPageSize = 16 * 1024;
  for (size_t size = 0; size < sound.size(); ++size) {
    // Sizes 16383, 16384 and 16385 give remainders 0, 1 and 2 and are tried, as are their like at
    // each later page. Of the others, only multiples of 509 are.
    if ((size + 1) % kPageSize > 2 && size % 509 != 0) continue;
    ASSERT_TRUE(opens_rightly(std::string_view(sound).substr(0, size))) << "cut short at " << size;
  }
}

TEST_F(LdbAgent, KeepsItsStoreAndItsFunctionsWhenReleased) {
  // Fails before the first use of the store. The same question succeeds further down, after the
  // agent was released, which shows that the store stayed loaded.
  EXPECT_FALSE(SendDirectly(request_.SetQueryAgent(nullptr)));
  ASSERT_TRUE(SendDirectly(request_.SetCreate(nullptr)));
  ASSERT_TRUE(Document().RemoveFunction("ADD").IsSuccess());
  EXPECT_TRUE(SendDirectly(request_.SetRelease(nullptr)));
  EXPECT_EQ(request_.GetResource(), nullptr);

  EXPECT_TRUE(SendDirectly(request_.SetReleaseAgent(nullptr)));
  EXPECT_TRUE(SendDirectly(request_.SetQueryAgent(nullptr)));
  ASSERT_TRUE(SendDirectly(request_.SetCreate(nullptr)));
  // The removal was made in an earlier document and still holds in a new one, so the functions
  // outlive both document and release. SUB shows that the rest are still there.
  EXPECT_FALSE(Document().HasFunction("ADD").IsSuccess());
  EXPECT_TRUE(Document().HasFunction("SUB").IsSuccess());
  EXPECT_TRUE(SendDirectly(request_.SetRelease(nullptr)));
}

TEST_F(LdbAgent, RefusesWhatItDoesNotServe) {
  // With no resource the agent itself accepts a release, whereas the manager would report an
  // error. Locking is the manager's work, so the agent refuses it.
  EXPECT_TRUE(SendDirectly(request_.SetRelease(nullptr)));
  EXPECT_FALSE(SendDirectly(request_.SetLock(nullptr)));
  TQBusMessage plain(application_.GetClient(), "LDB");
  EXPECT_FALSE(Send(plain.SetCreate()));
}

}  // namespace
}  // namespace tq::test
