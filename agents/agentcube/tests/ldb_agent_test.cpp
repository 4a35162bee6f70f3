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

  TQLDB& Document() { return dynamic_cast<TQLDB&>(*request_.GetResource()); }

  void SaveSales() {
    ASSERT_TRUE(Send(request_.SetCreate(nullptr)));
    ASSERT_TRUE(Send(request_.SetLock(nullptr)));
    TQFrame& sales = AddFrame(Document(), "sales", {{"item", ColumnType::String}, {"qty"}}, {{"nut", 2}, {"bolt", 3}});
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
  for (const TQContainerNodePtr& source : {node, TQContainerNodePtr()}) {
    EXPECT_FALSE(SendDirectly(request_.SetOpen(source)));
    EXPECT_EQ(request_.GetResource(), nullptr);
  }
}

TEST_F(LdbAgent, KeepsItsStoreAndItsFunctionsWhenReleased) {
  EXPECT_FALSE(SendDirectly(request_.SetQueryAgent(nullptr)));
  ASSERT_TRUE(SendDirectly(request_.SetCreate(nullptr)));
  ASSERT_TRUE(Document().RemoveFunction("ADD").IsSuccess());
  EXPECT_TRUE(SendDirectly(request_.SetRelease(nullptr)));
  EXPECT_EQ(request_.GetResource(), nullptr);

  EXPECT_TRUE(SendDirectly(request_.SetReleaseAgent(nullptr)));
  EXPECT_TRUE(SendDirectly(request_.SetQueryAgent(nullptr)));
  ASSERT_TRUE(SendDirectly(request_.SetCreate(nullptr)));
  EXPECT_FALSE(Document().HasFunction("ADD").IsSuccess());
  EXPECT_TRUE(Document().HasFunction("SUB").IsSuccess());
  EXPECT_TRUE(SendDirectly(request_.SetRelease(nullptr)));
}

TEST_F(LdbAgent, RefusesWhatItDoesNotServe) {
  EXPECT_TRUE(SendDirectly(request_.SetRelease(nullptr)));
  EXPECT_FALSE(SendDirectly(request_.SetLock(nullptr)));
  TQBusMessage plain(application_.GetClient(), "LDB");
  EXPECT_FALSE(Send(plain.SetCreate()));
}

}  // namespace
}  // namespace tq::test
