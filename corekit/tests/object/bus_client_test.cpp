#include "corekit/bus_client.h"

#include <gtest/gtest.h>

#include <memory>

#include "corekit/language.h"
#include "support/started_base.h"

namespace {

using tq::test::StartedBase;

TEST(BusClient, StartsInTheCurrentLanguageOrAsACopy) {
  const StartedBase base;
  TQGetCurrLang()->SetId(3);
  const std::unique_ptr<TQFirst> created(TQClassRecord::Find("TQBusClient")->CreateObject());
  auto& application = dynamic_cast<TQBusClient&>(*created);
  EXPECT_EQ(application.GetLanguageId(), 3);
  EXPECT_EQ(application.GetApplicationName(), nullptr);

  TQString name = "designer";
  application.SetLanguageId(1).SetWord3(-7).SetApplicationName(&name).SetApplicationId(4);
  const TQBusClient agent(&application);
  EXPECT_EQ(agent.GetLanguageId(), 1);
  EXPECT_EQ(agent.GetWord3(), -7);
  EXPECT_EQ(agent.GetApplicationName(), &name);
  EXPECT_EQ(agent.GetApplicationId(), 4);
}

}  // namespace
