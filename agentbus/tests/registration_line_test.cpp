/*
 * Feeds registration lines to a bus and compares the outcome with tables: the agents listed, the
 * events reported, the message box, the trace and whether a library is still loaded. A line may
 * begin with one of @, #, $, * or !, which chooses how its agents are made, and a line with none
 * of these is a kind of its own. A row goes through Start first, and the other checks then look at
 * the state that this start left behind.
 */
#include "bus_fixture.h"

namespace tq::test {
namespace {

using RegistrationLine = BusFixture;

// Against the "#" row, the "$" row adds a message 0 and a second init, while in the "!" row
// message 0 reaches B, the first of its two agents, before either init. Agents are listed in the
// order of the line, so C before A gives "CA". An unclosed last group is dropped: "A**B*unclosed"
// yields just A.
TEST_F(RegistrationLine, EachKindMakesItsAgentsAndLoadsWhatItShould) {
  const struct {
    const char* line;
    const char* agents;
    // In the order in which they happened. "$agentbus$absent$A$$" expects none and still lists A,
    // so an implementation that cannot be loaded does not fail the registration.
    const char* events;
  } cases[] = {
      {"plainagents.dll", "A", "make one, A init"},
      {"#plainagents##", "A", "make one, A init"},
      {"$plainagents$$", "A", "make one, A init, A gets 0, A init"},
      {"*plainagents**", "BC", "make several, B init, C init"},
      {"!plainagents!!", "BC", "make several, B gets 0, B init, C init"},
      {"#agentbus#wholeagent#A#module#", "A", ""},
      {"$agentbus$wholeagent$A$$", "A", "load 0, bind 0, 0 gets 0"},
      {"$agentbus$absent$A$$", "A", ""},
      {"*agentbus*wholeagent*A**B*unclosed", "A", ""},
      {"!agentbus!wholeagent!C!!A!!", "CA", "load 1, bind 1, 1 gets 0"},
  };
  for (const auto& [line, agents, events] : cases) {
    EXPECT_TRUE(Start({line}).IsSuccess()) << line;
    EXPECT_EQ(ListAgents(), agents) << line;
    EXPECT_EQ(TakeEvents(), events) << line;
  }
}

TEST_F(RegistrationLine, ABadOneIsTracedAndShownOnceAndLeavesNoLibraryBehind) {
  // These texts are compared letter by letter, odd spelling and spacing included. "#" and "$"
  // lines share one prefix, and "*" and "!" lines share another.
  const std::string standard = "RegistredStandardAgentRegistration: ";
  const std::string multiple = "RegistredMultipleAgentRegistration: ";
  const std::string single_dynamic = "RegistredSingleDynamicAgentRegistration: ";
  const std::string multiple_dynamic = "RegistredMultipleDynamicAgentRegistration: ";
  const std::string none = ": its factory gave no agent";
  const std::string refused = ": its factory refused the line";
  const std::string no_entry = ": no entry point CreateAgentRegistration";
  const std::string no_entries = ": no entry point CreateAgentRegistrations";
  const std::string unclosed = "the line does not close the names of its factory and its implementation";
  const struct {
    const char* line;
    // What the box must show after "Module Name: ". It is empty for "@" and "*", which name no
    // module.
    const char* module;
    std::string trace;
    // When empty, the box must have no reason line at all.
    std::string reason;  // a part of it
  } cases[] = {
      {"absent", "absent", standard + "Could not load Dynamic Library absent", "libabsent.so is not in "},
      {"wholeagent", "wholeagent", "", "libwholeagent.so" + no_entry},
      {"plainagents", "plainagents", standard + "plainagents module is returned NULL AgentRegistration!",
       "libplainagents.so" + refused},
      {"@", "", "", ""},
      {"@absent", "absent", multiple + "Could not load Dynamic Library absent", "libabsent.so is not in "},
      {"@wholeagent", "wholeagent", multiple + "Could not Find_CreateAgentRegistrations@8 entry for wholeagent",
       "libwholeagent.so" + no_entries},
      {"@plainagents", "plainagents", "", "libplainagents.so" + none},
      {"#agentbus#open", "agentbus", single_dynamic + "Bad module description for line \"#agentbus#open\".", unclosed},
      {"$absent$$", "absent", single_dynamic + "Could not load Dynamic Library absent", "libabsent.so is not in "},
      {"#wholeagent##", "wholeagent",
       single_dynamic + "Could not Find_CreateAgentRegistration@4 entry for specific SingleDynamic wholeagent",
       "libwholeagent.so" + no_entry},
      {"#agentbus#x#A#open", "agentbus", single_dynamic + ">>agentbus<< module is returned NULL AgentRegistration!",
       "libagentbus.so" + refused},
      {"*", "", multiple_dynamic + "Bad module description for line \"*\".", unclosed},
      {"*absent**", "absent", multiple_dynamic + "Could not load Dynamic Libraryabsent\".", "libabsent.so is not in "},
      {"*wholeagent**", "wholeagent", multiple_dynamic + "Could not Find_CreateAgentRegistrations@8 entry for",
       "libwholeagent.so" + no_entries},
      {"!wholeagent!!", "wholeagent", multiple_dynamic + "Could not Find _CreateAgentRegistrations@8 entry for",
       "libwholeagent.so" + no_entries},
      {"!agentbus!x!", "agentbus", "", "libagentbus.so" + none},
  };
  // Makes the factories of plainagents fail, so that its two rows get past loading and the entry
  // point and fail at the last step.
  Refuse({"make one", "make several"});
  for (const auto& [line, module, trace, reason] : cases) {
    SCOPED_TRACE(line);
    // The boxes of earlier rows would otherwise add up and break the check for exactly one title.
    boxes_.shown.clear();
    EXPECT_FALSE(Start({line}).IsSuccess());
    // Stops the test here on a mismatch, because front() below needs at least one box.
    ASSERT_THAT(boxes_.Titles(), testing::ElementsAre("Missing or Corrupted Component"));
    const std::string text = boxes_.shown.front().text;
    const std::string debug_information =
        "\n\nDebug Information:\n\tDescription: " + std::string(line) + "\n\tModule Name: " + module;
    // Without a reason, find gives npos and substr takes the whole text, so one comparison serves
    // both sorts of row.
    EXPECT_EQ(text.substr(0, text.find("\n\tReason: ")),
              "A component is missing or is corrupted.\n\nTry to run the installation kit again. \nIf the problem "
              "persists, please contact your vendor." +
                  debug_information);
    if (reason.empty()) {
      EXPECT_EQ(text.find("\n\tReason: "), std::string::npos);
    } else {
      EXPECT_THAT(text, testing::HasSubstr("\n\tReason: "));
      EXPECT_THAT(text.substr(text.find("\n\tReason: ")), testing::HasSubstr(reason));
    }
    EXPECT_TRUE(HasTraced(trace));
    EXPECT_FALSE(IsAnyLibraryLoaded());
  }
}

// The second line closes its two names but lists no agent after them. The start still succeeds
// because "plainagents" has already given one. The check for boxes comes last and so covers both
// starts.
TEST_F(RegistrationLine, AnEmptyOneFailsQuietlyAndOneWithoutAgentsPassesBehindAnother) {
  EXPECT_FALSE(Start({""}).IsSuccess());
  EXPECT_TRUE(Start({"plainagents", "*agentbus*wholeagent*"}).IsSuccess());
  EXPECT_TRUE(boxes_.shown.empty());
}

TEST_F(RegistrationLine, ASharedLibraryStaysUntilItsLastAgentGoes) {
  // One library gives both B and C. The agent keeps its line without the "@".
  Start({"@plainagents"});
  EXPECT_EQ(Registry().FindAgent(102)->GetLine(), "plainagents");
  TQBus_GetBus()->Unregister("B");
  EXPECT_TRUE(IsAnyLibraryLoaded());
  TQBus_GetBus()->Unregister("C");
  EXPECT_FALSE(IsAnyLibraryLoaded());
}

}  // namespace
}  // namespace tq::test
