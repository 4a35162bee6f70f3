#include "agentbus/application.h"

#include <gmock/gmock.h>

#include "agentbus/bus.h"
#include "corekit/error.h"
#include "support/fake_agent.h"
#include "support/fake_user_context.h"
#include "support/recorded_boxes.h"
#include "support/settings.h"
#include "support/started_application.h"
#include "utilkit/application_parameters.h"
#include "utilkit/timer_manager.h"

namespace tq::test {
namespace {

bool IsRunning() { return TQGetErrorRegistry() && TQGetTimerManager(); }
bool IsStopped() { return !TQGetErrorRegistry() && !TQGetTimerManager() && !TQBus_GetBus(); }

TEST(Application, StartsWithItsBusWithoutAnySetUpWhateverItsNumber) {
  for (const uint16_t number : {0, 1, 3, 5, 6, 65535}) {
    const StartedApplication application(ConfiguredAgents(), number);
    ASSERT_NE(application.GetClient(), nullptr);
    EXPECT_EQ(application.GetClient()->GetApplicationId(), number);
    EXPECT_EQ(*application.GetClient()->GetApplicationName(), "tqkernel");
    EXPECT_TRUE(TQBus_GetBus()->IsRegistered(TQBus_GetAgentId("LOV")));
  }
  EXPECT_TRUE(IsStopped());
}

TEST(Application, JoinsTheLinesThatEachLibraryShips) {
  const ScopedDefaults defaults("Applications.Default.'Short Name' = 'test'");
  for (const std::string name : {"B", "A"}) {
    defaults.AddFile(name + ".toml", "[Applications.Default.'Bus Initialization']\n'Agent ID'." + name +
                                         " = 1\n'AgentDll List' = ['#agentbus#x#" + name + "##']");
  }
  const StartedApplication application{ConfiguredAgents()};
  EXPECT_THAT(*TQBus_GetAgentLines(), testing::ElementsAre("#agentbus#x#A##", "#agentbus#x#B##"));
}

TEST(Application, CanStartWithoutItsBusAndLeavesNoIdentifiersBehind) {
  TQBusClient* client = TQBus_StartApplication(1, false);
  TQBusMessage message(client, "LOV");
  EXPECT_EQ(TQBus_SendMessage(message).GetErrorCode(), kTQNoSuchAgent);
  TQBus_StopApplication(client);
  EXPECT_EQ(TQBus_GetAgentIdTable(), nullptr);
}

// The sanitizers see to it that the client and its parameters are deleted either way.
TEST(Application, ItsCallbacksMayRefuse) {
  for (const bool accept : {false, true}) {
    const auto on_start = [&](TQBusClient* client) {
      client->SetWord6(new TQApplicationParameters);
      return IsRunning() && !TQBus_GetBus() && accept;
    };
    TQBusClient* client = TQBus_StartApplication(1, 0, on_start, true);
    EXPECT_EQ(client != nullptr, accept);
    TQBus_StopApplication(client, [](TQBusClient*) { return false; });
    EXPECT_TRUE(IsRunning());
    TQBus_StopApplication(client, [&](TQBusClient* stopping) { return stopping == client; });
    EXPECT_TRUE(IsStopped());
  }
}

TEST(Application, DoesNotStartOnABadConfigurationAndCanStillBeStopped) {
  const RecordedBoxes boxes;
  for (const char* settings : {"[broken", "", "Applications.1.'Short Name' = 'no bus section'",
                               "Applications.1 = { 'Short Name' = 'x', 'Bus Initialization'.'Agent ID'.A = 1 }"}) {
    const ScopedDefaults defaults(settings);
    EXPECT_EQ(TQBus_StartApplication(1, true), nullptr) << settings;
    TQBus_StopApplication(nullptr);
    EXPECT_TRUE(IsStopped());
  }
  EXPECT_TRUE(boxes.shown.empty());
}

TEST(Application, AnAgentFindsTheUserThroughTheClientThatAsks) {
  const StartedApplication application{"#agentbus#absent#USER##"};
  FakeUserContext user;
  application.GetClient()->SetWord2(&user);
  const FakeAgent agent("USER", [](TQBusMessage& message) {
    return TQSuccess::If(message.GetClient()->GetWord2()->IsSameUser(std::make_unique<FakeUserContext>().get()));
  });

  TQBusObjectMessage request(application.GetClient(), "USER");
  EXPECT_TRUE(TQBus_SendMessage(request.SetOpen()).IsSuccess());
  ++user.id;
  EXPECT_FALSE(TQBus_SendMessage(request).IsSuccess());
}

}  // namespace
}  // namespace tq::test
