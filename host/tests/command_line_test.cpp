#include <gmock/gmock.h>

#include "run_host.h"

namespace tq::test {
namespace {

using testing::HasSubstr;

TEST(Host, GivesTheTourWithoutAnySetUp) {
  const HostRun run = RunHost("");
  EXPECT_TRUE(run.succeeded);
  EXPECT_EQ(run.errors, "");
  EXPECT_THAT(run.output, testing::ContainsRegex("agents on its bus:[A-Z_ ]* LOV"));
  EXPECT_THAT(run.output, HasSubstr("Z\u00fcrich has roads to Gen\u00e8ve Bern\n"));
}

TEST(Host, NamesTheFileThatKeepsItFromStarting) {
  const std::pair<const char*, const char*> cases[] = {
      {"\n[Applications", "settings.toml:2"},
      {"Applications.1.'Bus Initialization'.'AgentDll List' = ['lostagent']", "liblostagent.so"},
  };
  for (const auto& [settings, file] : cases) {
    WriteFile(SandboxPath("config/settings.toml"), settings);
    const HostRun run = RunHost("");
    EXPECT_FALSE(run.succeeded);
    EXPECT_THAT(run.errors, testing::ContainsRegex(std::string("tqhost: the kernel did not start: [^\n]*") + file));
  }
}

TEST(Host, ExplainsItsCommandsAndAnswersAMistakeWithOneLine) {
  EXPECT_THAT(RunHost("--help").output, HasSubstr("tqhost tour\n"));
  for (const char* mistake : {"dance", "tour now"}) {
    const HostRun run = RunHost(mistake);
    EXPECT_FALSE(run.succeeded) << mistake;
    EXPECT_THAT(run.errors, testing::MatchesRegex("tqhost: [^\n]+\n"));
  }
}

}  // namespace
}  // namespace tq::test
