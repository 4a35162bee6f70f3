#include <gtest/gtest.h>

#include "agentbus/bus.h"
#include "sqlhub/manager_client.h"
#include "support/recording_driver.h"
#include "support/started_application.h"

namespace tq::test {
namespace {

TQSqlManagerClient* RequestManager() {
  TQBusObjectMessage request(0, "STQ");
  EXPECT_TRUE(TQBus_SendMessage(request.SetOpen()).IsSuccess());
  return request.GetObjectAs<TQSqlManagerClient>();
}

TEST(SqlAgent, KeepsOneManagerAndItsPoolWhateverItIsSent) {
  RecordingDriver driver;
  {
    const StartedApplication application{"agentsql"};
    TQSqlManagerClient* manager = RequestManager();
    ASSERT_NE(manager, nullptr);
    TQSqlNetworkLayer* layer = nullptr;
    ASSERT_TRUE(manager->GetNetworkLayer(layer, RecordingDriver::kLayer).IsSuccess());
    driver.TakeCalls();

    for (const BusCommand command : {BusCommand::Release, BusCommand::Create, BusCommand::GetContext,
                                     BusCommand::ReleaseAgent, BusCommand::QueryAgent}) {
      TQBusObjectMessage message(0, "STQ");
      message.SetObject(application.GetClient());
      EXPECT_TRUE(TQBus_SendMessage(message.SetCommand(command)).IsSuccess());
      EXPECT_EQ(message.GetObject(), application.GetClient());
    }
    TQBusMessage without_object(0, "STQ");
    EXPECT_TRUE(TQBus_SendMessage(without_object.SetCommand(BusCommand::Open)).IsSuccess());

    EXPECT_EQ(RequestManager(), manager);
    EXPECT_EQ(driver.TakeCalls(), "");
  }
  EXPECT_EQ(driver.TakeCalls(), "DeleteNetworkLayer");
}

}  // namespace
}  // namespace tq::test
