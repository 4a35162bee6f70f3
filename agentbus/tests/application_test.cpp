/*
 * Starts and stops whole applications under settings that the tests write, and checks what is left
 * afterwards. Running is judged by two globals, the error registry and the timer manager, and
 * stopped by their absence together with that of the bus. The plug-in tests put drop-in files
 * under two prefixes and read standard error, where problems with a drop-in are reported while the
 * application carries on.
 */
#include "agentbus/application.h"

#include <gmock/gmock.h>

#include "agentbus/bus.h"
#include "corekit/error.h"
#include "os/environment.h"
#include "support/fake_agent.h"
#include "support/fake_user_context.h"
#include "support/recorded_boxes.h"
#include "support/sandbox.h"
#include "support/settings.h"
#include "support/started_application.h"
#include "utilkit/application_parameters.h"
#include "utilkit/timer_manager.h"

namespace tq::test {
namespace {

bool IsRunning() { return TQGetErrorRegistry() && TQGetTimerManager(); }
// Stricter than the negation of IsRunning, which is already false when one of the two globals is
// gone.
bool IsStopped() { return !TQGetErrorRegistry() && !TQGetTimerManager() && !TQBus_GetBus(); }

TEST(Application, StartsWithItsBusWithoutAnySetUpWhateverItsNumber) {
  for (const uint16_t number : {0, 1, 3, 5, 6, 65535}) {
    // Destroyed at the end of its pass, so the applications follow one another and the check after
    // the loop sees the last one stopped.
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
  // B is written first, yet A's line is expected first: the joined order follows the names and not
  // the order of writing.
  for (const std::string name : {"B", "A"}) {
    defaults.AddFile(name + ".toml", "[Applications.Default.'Bus Initialization']\n'Agent ID'." + name +
                                         " = 1\n'AgentDll List' = ['#agentbus#x#" + name + "##']");
  }
  const StartedApplication application{ConfiguredAgents()};
  EXPECT_THAT(*TQBus_GetAgentLines(), testing::ElementsAre("#agentbus#x#A##", "#agentbus#x#B##"));
}

TEST(Application, CanStartWithoutItsBusAndLeavesNoIdentifiersBehind) {
  TQBusClient* client = TQBus_StartApplication(1, false);
  // Naming an agent by its identifier needs its number, so the identifiers are in use even without
  // a bus, and the stop has to drop them.
  TQBusMessage message(client, "LOV");
  EXPECT_EQ(TQBus_SendMessage(message).GetErrorCode(), kTQNoSuchAgent);
  TQBus_StopApplication(client);
  EXPECT_EQ(TQBus_GetAgentIdTable(), nullptr);
}

// The sanitizers see to it that the client and its parameters are deleted either way.
TEST(Application, ItsCallbacksMayRefuse) {
  for (const bool accept : {false, true}) {
    // Runs when the registry and the timer manager exist but the bus does not yet, although the
    // last argument of the start asks for one. Returning false makes the start return null.
    const auto on_start = [&](TQBusClient* client) {
      client->SetWord6(new TQApplicationParameters);
      return IsRunning() && !TQBus_GetBus() && accept;
    };
    TQBusClient* client = TQBus_StartApplication(1, 0, on_start, true);
    EXPECT_EQ(client != nullptr, accept);
    TQBus_StopApplication(client, [](TQBusClient*) { return false; });
    // Holds in both passes: a stop that its callback refuses changes nothing, and a start that was
    // refused has left the registry and the timer manager up. A refused start therefore still
    // needs a stop.
    EXPECT_TRUE(IsRunning());
    // After a refused start both pointers are null, so the comparison accepts that stop too.
    TQBus_StopApplication(client, [&](TQBusClient* stopping) { return stopping == client; });
    EXPECT_TRUE(IsStopped());
  }
}

TEST(Application, DoesNotStartOnABadConfigurationAndCanStillBeStopped) {
  const RecordedBoxes boxes;
  // In turn: text that does not parse, no settings at all, an application without a bus section,
  // and a bus section that numbers an agent but has no agent lines.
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
  // The library of this line does not exist, which does no harm at the start because a dynamic
  // agent loads on its first message. The fake agent below answers for USER instead.
  const StartedApplication application{"#agentbus#absent#USER##"};
  FakeUserContext user;
  application.GetClient()->SetWord2(&user);
  const FakeAgent agent("USER", [](TQBusMessage& message) {
    // A new FakeUserContext has the default id, so it counts as the same user until the test
    // changes the id of its own.
    return TQSuccess::If(message.GetClient()->GetWord2()->IsSameUser(std::make_unique<FakeUserContext>().get()));
  });

  TQBusObjectMessage request(application.GetClient(), "USER");
  EXPECT_TRUE(TQBus_SendMessage(request.SetOpen()).IsSuccess());
  // The client holds the address of the user, so the change is seen without setting the word
  // again.
  ++user.id;
  EXPECT_FALSE(TQBus_SendMessage(request).IsSuccess());
}

// Plug-ins in two prefixes of TQ_PLUGIN_PATH, whose libraries lie beside the kernel's.
class Plugins : public testing::Test {
 protected:
  static std::string DropIn(const char* prefix, const char* name) {
    return SandboxPath(prefix) + "/lib/tqkernel/config/" + name;
  }
  // The table header is written first, so the callers pass bare keys of the bus section.
  static void AddDropIn(const char* prefix, const char* name, std::string_view toml) {
    WriteFile(DropIn(prefix, name), "[Applications.Default.'Bus Initialization']\n" + std::string(toml));
  }

  // A member, so the variable is set before a test body starts its application. The prefix p comes
  // before q.
  const ScopedVariable plugin_path_{"TQ_PLUGIN_PATH", (SandboxPath("p") + ':' + SandboxPath("q")).c_str()};
  const RecordedBoxes boxes_;
};

TEST_F(Plugins, ALineThatFailsIsLeftOutInOneLineThatNamesItsDropInAndTheKernelsAgentsStillStart) {
  // Three lines: one without a library, one whose library lacks the entry point of a standard
  // line, and a good one. The good one stands last to show that the failures before it do not end
  // the registration, as they do for a line in the user settings that BusFixture writes.
  AddDropIn("p", "50-p.toml", "'AgentDll List+' = ['absent', 'wholeagent', '#agentbus#x#P##']\n'Agent ID'.P = 200");
  // Capturing has to begin before the start, because the lines are reported while the application
  // starts.
  testing::internal::CaptureStderr();
  const StartedApplication application{ConfiguredAgents()};
  const std::string said = testing::internal::GetCapturedStderr();

  ASSERT_NE(application.GetClient(), nullptr);
  EXPECT_TRUE(TQBus_GetBus()->IsRegistered(TQBus_GetAgentId("LOV")));
  EXPECT_TRUE(TQBus_GetBus()->IsRegistered(200));
  EXPECT_THAT(said, testing::HasSubstr(DropIn("p", "50-p.toml") +
                                       ": the agent line \"absent\" is left out: libabsent.so is not in "));
  EXPECT_THAT(said, testing::HasSubstr(DropIn("p", "50-p.toml") +
                                       ": the agent line \"wholeagent\" is left out: " + os::GetLibraryFolder() +
                                       "/libwholeagent.so: no entry point CreateAgentRegistration\n"));
  EXPECT_TRUE(boxes_.shown.empty());
}

TEST_F(Plugins, AnAgentThatFailedToStartSaysWhyInOneLineAndAnswersWithAnErrorRecord) {
  // The counter has no texts, so its Init fails.
  AddDropIn("p", "50-p.toml", "'AgentDll List+' = ['counteragent']\n'Agent ID'.COUNTER = 200");
  testing::internal::CaptureStderr();
  const StartedApplication application{ConfiguredAgents()};
  const std::string said = testing::internal::GetCapturedStderr();
  const std::string failure =
      "the agent of the line \"counteragent\" failed to start: the texts of the module \"count\" "
      "are missing or damaged: count.strings is in none of the folders ";
  // Only p has a drop-in here, and its language folder closes the list of folders searched.
  const std::string last_folder = ", " + SandboxPath("p") + "/lib/tqkernel/language";
  EXPECT_THAT(said, testing::HasSubstr(DropIn("p", "50-p.toml") + ": " + failure));
  // Matching the end as well shows that nothing more is written after this one line.
  EXPECT_THAT(said, testing::EndsWith(last_folder + '\n'));
  EXPECT_TRUE(boxes_.shown.empty());

  TQBusMessage request(application.GetClient(), "COUNTER");
  // The agent stays registered after its failed Init, so the sender gets the reason for that
  // failure and not the error for a missing agent.
  ASSERT_FALSE(TQBus_SendMessage(request.SetCommand(BusCommand::Create)).IsSuccess());
  ASSERT_NE(request.GetErrorObject(), nullptr);
  const std::string answer(request.GetErrorObject()->GetText(0).View());
  EXPECT_THAT(answer, testing::StartsWith("No message is served, since " + failure));
  EXPECT_THAT(answer, testing::EndsWith(last_folder));
}

TEST_F(Plugins, ANumberThatAnotherFileGivesToAnotherAgentIsRefusedNamingBothFiles) {
  // MINE asks for 1, which already belongs to DAC. SHARED and ALSO_SHARED have the same number
  // within one file, which is allowed.
  AddDropIn("p", "50-p.toml", "'Agent ID' = { MINE = 1, OURS = 300, SHARED = 301, ALSO_SHARED = 301 }");
  AddDropIn("q", "50-q.toml", "'Agent ID'.THEIRS = 300");
  testing::internal::CaptureStderr();
  const StartedApplication application{ConfiguredAgents()};
  const std::string said = testing::internal::GetCapturedStderr();

  EXPECT_EQ(TQBus_GetAgentId("DAC"), 1u);
  // Neither file wins the number 300: both claimants lose it, and a refused identifier reads as 0
  // like an unknown one.
  for (const char* refused : {"MINE", "OURS", "THEIRS"}) EXPECT_EQ(TQBus_GetAgentId(refused), 0u) << refused;
  EXPECT_EQ(TQBus_GetAgentId("SHARED"), 301u);
  EXPECT_EQ(TQBus_GetAgentId("ALSO_SHARED"), 301u);
  EXPECT_THAT(said, testing::HasSubstr(DropIn("p", "50-p.toml") + ": the agent number 300 of OURS is refused, since " +
                                       DropIn("q", "50-q.toml") + " gives it to THEIRS\n"));
  EXPECT_THAT(said,
              testing::HasSubstr(DropIn("q", "50-q.toml") + ": the agent number 300 of THEIRS is refused, since " +
                                 DropIn("p", "50-p.toml") + " gives it to OURS\n"));
  EXPECT_TRUE(TQBus_GetBus()->IsRegistered(TQBus_GetAgentId("LOV")));
}

}  // namespace
}  // namespace tq::test
