/*
 * Tests the stack of saved contexts and the life of the process's own server. Pushing saves a copy
 * of a server, restoring brings back the top copy and leaves it on the stack, and popping removes
 * it. The stack works only while the variables are open.
 */
#include "promptvars/process.h"

#include "corekit/language.h"
#include "support/opened_variables.h"
#include "support/recorded_boxes.h"
#include "support/recorded_trace.h"
#include "support/started_base.h"
#include "variables.h"

namespace tq::test {
namespace {

TEST(ContextStack, UndoesChangesFromTheTopCopy) {
  const StartedBase base;
  TQVariableServer server;
  Define(server, "A", {"1"}).SetDatePattern("yyyy");
  EXPECT_FALSE(TQVariableServer::PushContext(server).IsSuccess());

  const OpenedVariables variables;
  // The stack is open but still empty, so there is nothing to restore.
  EXPECT_FALSE(TQVariableServer::RestoreContext(server).IsSuccess());
  EXPECT_TRUE(TQVariableServer::PushContext(TQVariableServer()).IsSuccess());
  EXPECT_TRUE(TQVariableServer::PushContext(server).IsSuccess());
  // One change to a saved variable and one new variable: restoring must undo both.
  server.Find("A")->SetValue("2");
  Define(server, "B");

  EXPECT_TRUE(TQVariableServer::RestoreContext(server).IsSuccess());
  EXPECT_EQ(NamesIn(server), Texts{"A"});
  EXPECT_EQ(ValuesOf(server, "A"), Texts{"1"});
  EXPECT_EQ(server.Find("A")->GetDatePattern().View(), "yyyy");
  // Two pushes allow two pops, which shows that the restore took no copy away. The third finds the
  // stack empty.
  for (const bool succeeds : {true, true, false}) EXPECT_EQ(TQVariableServer::PopContext().IsSuccess(), succeeds);
}

TEST(ProcessOpen, StartsAfreshButKeepsTheEarlierServerUntilTheClose) {
  const StartedBase base;
  TQVariables_Close();
  {
    const OpenedVariables variables;
    TQVariableServer child(&variables.GetServer());
    Define(variables.GetServer(), "A");
    TQVariableServer::PushContext(child);

    // The second open gives the process a new, empty server and drops the pushed context. The
    // child still points to the earlier server and finds A there, so that server must not be freed
    // yet.
    ASSERT_TRUE(TQVariables_Open().IsSuccess());
    EXPECT_EQ(NamesIn(variables.GetServer()), Texts());
    EXPECT_EQ(NamesIn(child), Texts{"A"});
    EXPECT_FALSE(TQVariableServer::PopContext().IsSuccess());
  }
  EXPECT_EQ(TQVariableServer::GetProcessServer(), nullptr);
}

TEST(ProcessOpen, FailsWithoutItsTextsAndStillLeavesAServer) {
  const StartedBase base;
  const RecordedTrace trace(TraceModule::Debug);
  const RecordedBoxes boxes;
  // Chooses a language for which there are no texts, to make the open fail.
  TQGetCurrLang()->SetSuffix("xx");
  EXPECT_FALSE(TQVariables_Open().IsSuccess());
  EXPECT_THAT(trace.Text(), testing::HasSubstr("reource file missing for promptvars.dll!"));

  TQVariableServer* server = TQVariableServer::GetProcessServer();
  ASSERT_NE(server, nullptr);
  Define(*server, "A");
  EXPECT_FALSE(server->PromptAll(nullptr).IsSuccess());
  // The failed open left a server behind, so it has to be closed here.
  TQVariables_Close();
}

}  // namespace
}  // namespace tq::test
