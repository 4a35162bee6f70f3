/*
 * Follows agents through registration, initialisation, service, release and deletion, mostly by
 * comparing the plug-ins' journal with an exact sequence of events. Further tests look at the
 * registry's order, at messages to absent agents, and at how a message brings back an agent that
 * was unregistered. Events are matched by number, so "A gets 5" is command 5 reaching agent A.
 */
#include "bus_fixture.h"
#include "corekit/error.h"
#include "support/fake_agent.h"

namespace tq::test {
namespace {

using Bus = BusFixture;

constexpr int32_t kNoSuchAgent = 0x00010000;

TEST_F(Bus, RegistersEveryLineThenInitialisesAndAtTheStopReleasesThenDeletes) {
  // The third line repeats the first and makes no second agent, as the single "make one" shows.
  ASSERT_TRUE(Start({"plainagents", "@plainagents", "plainagents"}).IsSuccess());
  EXPECT_EQ(TakeEvents(), "make one, make several, A init, B init, C init");
  EXPECT_TRUE(HasTraced("From Bus Registered Agent: >>@plainagents<<"));

  // One refusal neither stops the other releases nor makes the stop fail; it is only traced.
  Refuse({"B release"});
  EXPECT_TRUE(TQBus_Stop().IsSuccess());
  EXPECT_EQ(TakeEvents(), "A release, B release, C release, A deleted, B deleted, C deleted");
  EXPECT_TRUE(HasTraced("TQBus ReleaseEachAgent: Release Failure for :plainagents"));
  EXPECT_FALSE(IsAnyLibraryLoaded());
}

TEST_F(Bus, NeedsAtLeastOneLine) {
  EXPECT_FALSE(Start({}).IsSuccess());
  EXPECT_TRUE(HasTraced("Bus RegisterAgents: Nothing to register!"));
}

TEST_F(Bus, StopsStartingAtTheFirstFailureAndKeepsWhatItHas) {
  EXPECT_FALSE(Start({"plainagents", "absent", "@plainagents"}).IsSuccess());
  EXPECT_EQ(TakeEvents(), "make one");
  // A is registered but was not initialised, since that begins after the last line has been
  // registered.
  EXPECT_EQ(ListAgents(), "A");
  EXPECT_TRUE(HasTraced("ERROR From Bus Cannot register Agent: >>absent<<"));

  Refuse({"B init"});
  EXPECT_FALSE(Start({"plainagents", "@plainagents"}).IsSuccess());
  // C is missing because the initialisation ends at B's failure.
  EXPECT_EQ(TakeEvents(), "make one, make several, A init, B init");
  EXPECT_TRUE(HasTraced("TQBus InitEachAgent: Init Failure for :plainagents"));
  EXPECT_TRUE(HasTraced("Bus RegisterAgents: Initialization Phase Failure..."));
}

TEST_F(Bus, PassesOnEveryCommandButItsOwnTwo) {
  Start({"plainagents"});
  TakeEvents();
  Refuse({"A gets 500"});
  // 77 is the plug-in's own refusal code, handed back to the sender unchanged.
  EXPECT_EQ(Send("A", BusCommand{500}).GetErrorCode(), 77);
  EXPECT_TRUE(IsLoaded("A"));
  EXPECT_TRUE(Send("A", BusCommand::ReleaseAgent).IsSuccess());
  EXPECT_TRUE(Send("A").IsSuccess());
  // The query left no event, and the release arrived as a call of Release and not as a command.
  // The message after the release is served without another Init.
  EXPECT_EQ(TakeEvents(), "A gets 500, A release, A gets 1");

  Refuse({"A release"});
  // For a release the result does not carry the agent's 77.
  EXPECT_EQ(Send("A", BusCommand::ReleaseAgent).GetWord(), 0);
  EXPECT_TRUE(HasTraced("TQBus ReleaseEachAgent: Init Failure for :plainagents"));
}

TEST_F(Bus, AnAgentThatIsNotThereCanOnlyBeReleasedAndQueried) {
  EXPECT_EQ(Send("A", BusCommand::QueryAgent).GetWord(), kNoSuchAgent) << "there is no bus yet";
  // The second line's agent has the number 0, like a message to an unknown identifier.
  Start({"plainagents", "#agentbus#wholeagent#UNKNOWN##"});
  for (const char* absent : {"B", "nobody"}) {
    EXPECT_EQ(Send(absent).GetWord(), kNoSuchAgent);
    EXPECT_TRUE(Send(absent, BusCommand::ReleaseAgent).IsSuccess());
    // With a bus running, a query for an absent agent succeeds, so IsLoaded does not prove that an
    // agent is there.
    EXPECT_TRUE(IsLoaded(absent));
    EXPECT_FALSE(TQBus_GetBus()->Unregister(absent).IsSuccess());
  }
  EXPECT_TRUE(HasTraced("FindAgent: Send a Msg To an Uninitialized Agent!"));

  // Not silently, for whoever shows the failure.
  for (const auto& [absent, reason] : {std::pair{"B", "No agent has the number 102"},
                                       {"nobody", "The message names no agent that \"Agent ID\" lists"}}) {
    TQBusMessage message(0, absent);
    ASSERT_FALSE(TQBus_SendMessage(message.SetCreate()).IsSuccess());
    EXPECT_EQ(message.GetErrorObject()->GetText(0), reason);
  }
}

TEST_F(Bus, OfTwoAgentsWithOneNumberTheFrontOneIsServed) {
  constexpr const char* kRival = "#agentbus#wholeagent#A##";
  Start({"plainagents", kRival});
  TakeEvents();
  Send("A");
  // Both lines have the number 101. The first message goes to plainagents, the second to the rival
  // that this call puts in front.
  EXPECT_NE(Registry().MoveToFront(kRival), nullptr);
  EXPECT_EQ(Registry().MoveToFront("absent"), nullptr);
  Send("A");
  EXPECT_EQ(TakeEvents(), "A gets 1, load 0, bind 0, 0 gets 1");

  TQPosition position = Registry().GetHeadPosition();
  // The position moves on with each find, so the same call gives the rival, then plainagents, then
  // null.
  EXPECT_EQ(Registry().FindAgentFrom(101, position)->GetLine(), kRival);
  EXPECT_EQ(Registry().FindAgentFrom(101, position)->GetLine(), "plainagents");
  EXPECT_EQ(Registry().FindAgentFrom(101, position), nullptr);
}

TEST_F(Bus, FindsAgentsByTheStartOfTheirModuleName) {
  // Gives the modules plainB, plainC and other, so the empty prefix finds 3 and "plain" finds 2. A
  // prefix longer than the name, or in another case, finds none.
  Start({"@plainagents", "#agentbus#wholeagent#A#other#"});
  for (const auto& [prefix, count] : {std::pair{"", 3}, {"plain", 2}, {"other", 1}, {"others", 0}, {"Plain", 0}}) {
    TQListLPTQFirst entries;
    TQBus_FindAgentsByModule(prefix, entries);
    EXPECT_EQ(entries.GetCount(), count) << prefix;
  }
}

TEST_F(Bus, AMessageBringsBackExactlyTheAgentThatWasUnregistered) {
  const struct {
    const char* line;
    const char* agents;
    const char* events;
  } cases[] = {
      {"@plainagents", "BC", "make several, B deleted, C init, C gets 1"},
      {"#agentbus#wholeagent#C##", "C", "load 0, bind 0, 0 gets 1"},
      {"$agentbus$wholeagent$C$$", "C", "load 0, bind 0, 0 gets 0, 0 gets 1"},
      {"*agentbus*wholeagent*B**C**", "BC", "load 2, bind 2, 2 gets 1"},
      {"!agentbus!wholeagent!B!!C!!", "BC", "load 2, bind 2, 2 gets 1"},
  };
  for (const auto& [line, agents, events] : cases) {
    SCOPED_TRACE(line);
    Start({line});
    // Repeated, because an agent that has come back must be just as removable and able to return.
    for (int cycle = 0; cycle < 3; ++cycle) {
      EXPECT_TRUE(TQBus_GetBus()->Unregister("C").IsSuccess());
      EXPECT_FALSE(TQBus_GetBus()->IsRegistered(103));
      // Discards the events of the unregistering, so that those of the return are compared alone.
      TakeEvents();
      EXPECT_TRUE(Send("C").IsSuccess());
      EXPECT_EQ(TakeEvents(), events);
      EXPECT_EQ(ListAgents(), agents);
    }
  }
  EXPECT_TRUE(boxes_.shown.empty());
}

TEST_F(Bus, UnregisteringDeletesEvenAnAgentThatRefusesAndAFailedReturnIsTriedAgain) {
  Start({"plainagents"});
  TakeEvents();
  Refuse({"A release", "A init"});
  EXPECT_FALSE(TQBus_GetBus()->Unregister("A").IsSuccess());
  EXPECT_EQ(TakeEvents(), "A release, A deleted");
  // The refused release does not keep the library loaded either.
  EXPECT_FALSE(IsAnyLibraryLoaded());

  EXPECT_EQ(Send("A").GetWord(), kNoSuchAgent);
  // An Init that fails on the return is followed by a release and a deletion, so the next message
  // starts again from "make one".
  EXPECT_EQ(TakeEvents(), "make one, A init, A release, A deleted");
  Refuse({});
  EXPECT_TRUE(Send("A").IsSuccess());
  EXPECT_EQ(TakeEvents(), "make one, A init, A gets 1");
}

TEST_F(Bus, AnAgentMaySendWhileItIsBeingServed) {
  Start({"plainagents"});
  // With A gone, the relay's message has to register it again while the bus is still serving the
  // relay, so the registry grows in the middle of a delivery.
  TQBus_GetBus()->Unregister("A");
  const FakeAgent relay("RELAY", [](TQBusMessage& message) {
    message.SetAgentNumber(TQBus_GetAgentId("A"));
    return TQBus_SendMessage(message);
  });
  EXPECT_TRUE(Send("RELAY", BusCommand::Open).IsSuccess());
  // Only the end is compared, since the journal still holds the events of the start and the
  // unregistering.
  EXPECT_THAT(TakeEvents(), testing::EndsWith("A gets 5"));
  EXPECT_EQ(ListAgents(), "RELAYA");
}

TEST_F(Bus, ABusThatASecondStartReplacedIsReleasedAtTheStop) {
  Start({"plainagents"});
  // Calls TQBus_Start directly, because the fixture's Start would stop the first bus.
  ASSERT_TRUE(TQBus_Start().IsSuccess());
  EXPECT_EQ(TakeEvents(), "make one, A init, make one, A init");
  TQBus_Stop();
  EXPECT_EQ(TakeEvents(), "A release, A deleted, A release, A deleted");
  EXPECT_EQ(TQBus_GetBus(), nullptr);
}

}  // namespace
}  // namespace tq::test
