/*
 * Tests the message classes on their own and the table that turns identifiers into numbers and
 * back. Both groups use the bus fixture for its client and settings, but no test here starts a
 * bus.
 */
#include "agentbus/param_message.h"
#include "bus_fixture.h"
#include "support/settings.h"

namespace tq::test {
namespace {

using Message = BusFixture;
using AgentIds = BusFixture;

TEST_F(Message, CarriesAWholePointerToTheAgentThatItNames) {
  const TQBusNamedParamMessage message(client_, "B");
  EXPECT_EQ(message.GetClient(), client_);
  EXPECT_EQ(message.GetAgentNumber(), 102u);
  EXPECT_EQ(message.GetCommand(), BusCommand::FirstMessage);
  // A negative value comes back with its sign.
  EXPECT_EQ(TQBusMessage(-5, "nobody").GetData(), -5);
}

TEST_F(Message, ParametersGrowWithZerosAndReadAsZeroBeyondTheEnd) {
  TQBusParamMessage message;
  // Reading beyond the end does not grow the list, as the count of 0 after it shows.
  EXPECT_EQ(message.GetParameter(3), 0u);
  EXPECT_EQ(message.GetParameterCount(), 0u);
  message.SetParameter(UINT16_MAX, 9);
  message.SetParameter(2, 7);
  // The highest index is 65535, so the count is 65536 and no longer fits in 16 bits. Setting the
  // lower index 2 afterwards does not shorten the list.
  EXPECT_EQ(message.GetParameterCount(), 65536u);
  EXPECT_EQ(message.GetParameter(2), 7u);
  EXPECT_EQ(message.GetParameter(3), 0u);
  EXPECT_EQ(message.GetParameter(UINT16_MAX), 9u);
}

TEST_F(Message, OnlyAReleaseNamesAnObject) {
  using Request = TQBusObjectMessage;
  const std::pair<Request& (Request::*)(), uint32_t> cases[] = {
      {&Request::SetReleaseAgent, 3}, {&Request::SetQueryAgent, 4}, {&Request::SetOpen, 5}};
  Request message(client_, "A");
  for (const auto& [set, command] : cases) {
    // Puts an object into the message anew in each pass, so that the next setter has one to clear.
    EXPECT_EQ(message.SetRelease(client_).GetObjectAs<TQBusClient>(), client_);
    EXPECT_EQ(message.GetObjectAs<TQBusMessage>(), nullptr);
    EXPECT_EQ((message.*set)().GetObject(), nullptr);
    EXPECT_EQ(message.GetCommand(), BusCommand{command});
  }
}

TEST_F(AgentIds, AreLoadedWithoutABusAndMatchExactly) {
  // Checked first: no table exists yet, so the lookups below have to load the identifiers
  // themselves.
  EXPECT_EQ(TQBus_GetAgentIdTable(), nullptr);
  EXPECT_EQ(TQBus_GetAgentName(103), "C");
  EXPECT_EQ(TQBus_GetAgentId("A"), 101u);
  for (const char* unknown : {"a", "WORDY", ""}) EXPECT_EQ(TQBus_GetAgentId(unknown), 0u) << unknown;
  EXPECT_TRUE(TQBus_GetAgentName(999).IsEmpty());
}

TEST_F(AgentIds, AReloadForgetsThoseThatHaveGone) {
  // Makes sure that the identifiers were known, as otherwise the reload would have nothing to
  // forget.
  ASSERT_NE(TQBus_GetAgentId("A"), 0u);
  WriteUserSettings("");
  EXPECT_TRUE(TQBus_LoadAgentIds().IsSuccess());
  EXPECT_EQ(TQBus_GetAgentId("A"), 0u);
}

TEST_F(AgentIds, EveryShippedOneHasANumberOfItsOwn) {
  for (const char* identifier : {"DAC", "STQ", "SESSION", "RESMGR", "UNV_MNG", "SP_MNG", "LDB", "LOV", "USER",
                                 "REPOSITORY", "UNIVERS", "UX", "SCRIPTER", "DP"}) {
    // If two identifiers shared a number, at least one of them would come back under another name.
    EXPECT_EQ(TQBus_GetAgentName(TQBus_GetAgentId(identifier)), identifier);
  }
}

}  // namespace
}  // namespace tq::test
