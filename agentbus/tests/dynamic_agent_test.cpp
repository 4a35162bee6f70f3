/*
 * Covers agents whose implementation is loaded by their first message. The journal shows the steps
 * in order: load, bind, serve and, on a release, unload, each with the index of the agent on its
 * line. The tests go through repeated loading, shared implementations, failures at the separate
 * steps, and libraries that refuse or lack an entry point. Library pointers are compared to see
 * whether something new was loaded.
 */
#include "agentbus/dynamic_agent.h"

#include "bus_fixture.h"
#include "corekit/dynamic_library.h"
#include "corekit/error.h"

namespace tq::test {
namespace {

using DynamicAgent = BusFixture;

// An unchanged head between two messages shows that the second loaded no further library.
const TQDynamicLibrary* GetNewestLibrary() { return TQGetDynamicLibraryList()->GetHead(); }

TEST_F(DynamicAgent, LoadsOnItsFirstMessageAndAgainAfterARelease) {
  Start({"#agentbus#wholeagent#A##"});
  // The second round fails if the release leaves anything behind that keeps the agent from loading
  // afresh.
  for (int round = 0; round < 2; ++round) {
    EXPECT_FALSE(IsLoaded("A"));
    EXPECT_TRUE(Send("A").IsSuccess());
    EXPECT_TRUE(Send("A", BusCommand::Open).IsSuccess());
    EXPECT_TRUE(IsLoaded("A"));
    EXPECT_TRUE(Send("A", BusCommand::ReleaseAgent).IsSuccess());
    EXPECT_EQ(TakeEvents(), "load 0, bind 0, 0 gets 1, 0 gets 5, unload 0");
    EXPECT_EQ(Registry().FindAgent(101)->GetAgent()->GetContext(), nullptr);
  }
}

TEST_F(DynamicAgent, SeveralShareAnImplementationAndComeAndGoByThemselves) {
  // Agents of a "*" line count from 1, so A has the index 1 and B has 2. Releasing B unloads 2 and
  // leaves A bound: its last message causes no further load.
  Start({"*agentbus*wholeagent*A**B**"});
  Send("B");
  EXPECT_FALSE(IsLoaded("A"));
  Send("A");
  Send("B", BusCommand::ReleaseAgent);
  Send("A");
  EXPECT_EQ(TakeEvents(), "load 2, bind 2, 2 gets 1, load 1, bind 1, 1 gets 1, unload 2, 1 gets 1");
}

TEST_F(DynamicAgent, AFailedFirstMessageSaysWhyAndARetryLoadsNothingTwice) {
  // The column stays_loaded is what a query answers after the failure: true where the library
  // opened but lacks an entry point, false where it is absent or its code refused.
  const struct {
    const char* line;
    const char* refused;
    bool stays_loaded;
    const char* trace;
  } cases[] = {
      {"#agentbus#absent#A##", "", false, "FirstProcessMessage: Could not load Dynamic Library: absent"},
      {"#agentbus#plainagents#A##", "", true, "InitDynamicAgent: function does not exist in dll plainagents"},
      {"#agentbus#muteagent#A##", "", true, "_GetDynamicProcessMessage@4: function does not exist in dll muteagent"},
      {"#agentbus#wholeagent#A##", "load 0", false,
       "FirstProcessMessage: Bad Initialization for the Dynamic Agent: wholeagent"},
      {"#agentbus#wholeagent#A##", "bind 0", false, "FirstProcessMessage: Could not Get Dynamic for Single call"},
      {"*agentbus*wholeagent*A**", "load 1", false,
       "FirstMultipleProcessMessage: Bad Initialization for the Dynamic Agent: wholeagent with id: 1"},
      {"*agentbus*wholeagent*A**", "bind 1", false,
       "FirstMultipleProcessMessage: Could not Get Dynamic for Multiple call with id: 1"},
  };
  for (const auto& [line, refused, stays_loaded, trace] : cases) {
    SCOPED_TRACE(trace);
    Start({line});
    // The empty string matches no event, so those cases refuse nothing. Refusing after the start
    // is early enough, because loading waits for the message.
    Refuse({refused});
    TQBusMessage message(client_, "A");
    EXPECT_FALSE(TQBus_SendMessage(message).IsSuccess());
    EXPECT_FALSE(message.GetErrorObject()->GetText(0).IsEmpty());
    EXPECT_TRUE(HasTraced(trace));
    EXPECT_EQ(IsLoaded("A"), stays_loaded);

    const TQDynamicLibrary* library = GetNewestLibrary();
    // The retry has to fail as well, and without opening a library a second time.
    EXPECT_FALSE(Send("A").IsSuccess());
    EXPECT_EQ(GetNewestLibrary(), library);
    TQBus_Stop();
    // Libraries that a failed agent kept are unloaded at the stop.
    EXPECT_FALSE(IsAnyLibraryLoaded());
  }
}

TEST_F(DynamicAgent, StaysLoadedWhenItsImplementationRefusesOrCannotBeReleased) {
  // The first library has a release entry point that the test makes refuse; the second has none.
  // Only the refusal makes the release fail, but both agents stay loaded.
  Start({"#agentbus#wholeagent#A##", "#agentbus#stickyagent#B##"});
  Refuse({"unload 0"});
  for (const auto& [identifier, releases] : {std::pair{"A", false}, {"B", true}}) {
    Send(identifier);
    const TQDynamicLibrary* library = GetNewestLibrary();
    EXPECT_EQ(Send(identifier, BusCommand::ReleaseAgent).IsSuccess(), releases);
    EXPECT_TRUE(IsLoaded(identifier));
    TakeEvents();
    Send(identifier);
    // Although the library stayed, the next message loads and binds the agent again, in that same
    // library.
    EXPECT_EQ(TakeEvents(), "load 0, bind 0, 0 gets 1");
    EXPECT_EQ(GetNewestLibrary(), library);
  }
  EXPECT_TRUE(HasTraced("Release: Bad Release for the Dynamic Agent: wholeagent"));
  EXPECT_TRUE(HasTraced("ReleaseDynamicAgent: function does not exist in dll stickyagent"));
}

TEST_F(DynamicAgent, TakesItsLibraryNamesFromALineOfItsOwnKind) {
  const TQDynamicAgentRegistration single("$maker$worker$");
  const TQMultipleDynamicAgentRegistration multiple(1, "!maker!worker!");
  // A "*" line belongs to the class for several agents. The single one does not split it: the
  // whole line becomes the first name and the second stays empty.
  const TQDynamicAgentRegistration misfit("*maker*worker*");
  // The cast gives both list elements one pointer type, without which the loop's list could not be
  // deduced.
  for (const TQDynamicAgentRegistration* agent : {&single, static_cast<const TQDynamicAgentRegistration*>(&multiple)}) {
    EXPECT_EQ(agent->GetFactoryLibraryName(), "maker");
    EXPECT_EQ(agent->GetImplementationLibraryName(), "worker");
  }
  EXPECT_EQ(misfit.GetFactoryLibraryName(), misfit.GetLine());
  EXPECT_TRUE(misfit.GetImplementationLibraryName().IsEmpty());
}

}  // namespace
}  // namespace tq::test
