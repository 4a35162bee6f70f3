/*
 * Checks over the bus that the agent makes a list for its requester, deletes it again and refuses
 * other requests.
 */
#include <gtest/gtest.h>

#include "agentbus/bus.h"
#include "promptvars/lov_message.h"
#include "support/started_application.h"
#include "valuelist/lov.h"

namespace tq::test {
namespace {

TEST(LovAgent, MakesAndDeletesListsAndRefusesAllElse) {
  const StartedApplication application{"#agentbus#agentvalues#LOV##"};
  TQLovMessage request(application.GetClient());
  ASSERT_TRUE(TQBus_SendMessage(request.SetCreate()).IsSuccess());
  auto* list = dynamic_cast<TQLov*>(request.GetLov());
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->GetRequester(), application.GetClient());

  // A word of 0 is a failure: the agent handles only Create and Release.
  EXPECT_EQ(TQBus_SendMessage(request.SetGetContext()).GetWord(), 0);
  EXPECT_TRUE(TQBus_SendMessage(request.SetRelease(list)).IsSuccess());
  EXPECT_EQ(TQBus_SendMessage(request.SetRelease(nullptr)).GetWord(), 0);

  // The command and the agent are right, but the message isn't a TQLovMessage, so the agent's cast
  // gives null and it refuses.
  TQBusMessage plain(application.GetClient(), kTQLovAgent);
  EXPECT_EQ(TQBus_SendMessage(plain.SetCreate()).GetWord(), 0);
}

}  // namespace
}  // namespace tq::test
