// This program does not link linkdialogs: it is a requester, and has only the interface.

#include <gtest/gtest.h>

#include "agentbus/bus.h"
#include "linkdialogs/connect_entry.h"
#include "linkdialogs/dac_client.h"
#include "support/fake_user_context.h"
#include "support/started_application.h"

namespace tq::test {
namespace {

class DacAgent : public testing::Test {
 protected:
  // The caller must give the result back through Release. The client may be null.
  TQDacClient* Create(const TQBusClient* client) {
    TQDacMessage request(client);
    EXPECT_TRUE(TQBus_SendMessage(request.SetCreate()).IsSuccess());
    return request.GetObjectAs<TQDacClient>();
  }

  bool Release(TQFirst* object) { return TQBus_SendMessage(TQDacMessage(0).SetRelease(object)).IsSuccess(); }

  StartedApplication application_{"agentaccess"};
};

TEST_F(DacAgent, MakesAServerForEachRequester) {
  FakeUserContext session;
  // SetWord2 returns the client itself, whose address then goes into the request.
  TQDacClient* first = Create(&application_.GetClient()->SetWord2(&session));
  TQDacClient* second = Create(nullptr);
  ASSERT_TRUE(first && second);

  // This server was made without a client, so it has no user to load connections for. The first
  // one still loads after the second is released, which shows that they are independent.
  EXPECT_FALSE(second->LoadConnections(nullptr).IsSuccess());
  EXPECT_TRUE(Release(second));
  EXPECT_TRUE(first->LoadConnections(nullptr).IsSuccess());
  const TQConnectHandle* handle = first->Find(TQMakeConnectionId(1, ConnectionKind::Shared));
  EXPECT_EQ(handle ? handle->GetConnectionId() : 0, 0u);
  EXPECT_TRUE(Release(first));
}

TEST_F(DacAgent, RefusesEverythingElse) {
  EXPECT_FALSE(Release(nullptr));
  // A client can be sent as an object but is not a connection server, so the agent must not delete
  // it.
  EXPECT_FALSE(Release(application_.GetClient()));
  for (const BusCommand command : {BusCommand::FirstMessage, BusCommand::Open, BusCommand::GetContext}) {
    EXPECT_FALSE(TQBus_SendMessage(TQDacMessage(0).SetCommand(command)).IsSuccess());
  }
  // Right agent and right command, but a plain message has no place for an object.
  EXPECT_FALSE(TQBus_SendMessage(TQBusMessage(0, kTQDacAgent).SetCreate()).IsSuccess());
}

}  // namespace
}  // namespace tq::test
