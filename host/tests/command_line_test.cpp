#include <gmock/gmock.h>

#include <filesystem>

#include "run_host.h"

namespace tq::test {
namespace {

using testing::HasSubstr;

TEST(Host, GivesTheTourWithoutAnySetUpAndLeavesNothingBehind) {
  const std::string home = SandboxPath("home");
  std::filesystem::create_directory(home);
  const std::string in_home = "export HOME=" + home + " TMPDIR=" + home + " XDG_RUNTIME_DIR=" + home + "; ";
  const HostRun run = RunInShell("unset TQ_HOME XDG_CONFIG_HOME XDG_DATA_HOME; " + in_home + GetHostCommand({}));
  EXPECT_TRUE(run.succeeded);
  EXPECT_EQ(run.errors, "");
  EXPECT_THAT(run.output, HasSubstr("city    amount\n"
                                    "------  ------\n"
                                    "Lyon    1199.5\n"
                                    "Zürich   754.5\n"
                                    "Genève     620\n"
                                    "Köln       405\n"));
  EXPECT_TRUE(std::filesystem::is_empty(home));
}

TEST(Host, NamesTheFileThatKeepsItFromStarting) {
  const std::pair<const char*, const char*> cases[] = {
      {"\n[Applications", "settings.toml:2"},
      {"Applications.1.'Bus Initialization'.'AgentDll List' = ['lostagent']", "liblostagent.so"},
  };
  for (const auto& [settings, file] : cases) {
    WriteFile(SandboxPath("config/settings.toml"), settings);
    const HostRun run = RunHost({"show", "sales.tq"});
    ExpectRefusal(run, file);
    EXPECT_THAT(run.errors, HasSubstr("the kernel did not start: "));
  }
}

TEST(Host, ExplainsItsCommandsAndAnswersAMistakeWithOneLine) {
  EXPECT_THAT(OutputOf({"--help"}), HasSubstr("tqhost show DOC [FRAME]\n"));
  const std::pair<Words, const char*> mistakes[] = {
      {{"dance"}, "no command \"dance\""},
      {{"tour", "now"}, "usage: tqhost tour"},
      {{"show", "-fast"}, "no option -fast"},
      {{"-fast", "show", "sales.tq"}, "no option -fast"},
      {{"tour", "-vars"}, "-vars needs a value"},
      {{"show", std::string(70000, 'x')}, "longer than"},
      {{"prompt"}, "no display"},
      {{"-blind", "connections"}, "-blind"},
      {{"connect", "sales", "DATABASE=x", "-user", "somebody else"}, "cannot log on as \"somebody else\""},
      {{"connect", "DATABASE=x", "sales"}, "name cannot have"},
      {{"connect", " ", "DATABASE=x"}, "no name"},
  };
  for (const auto& [arguments, reason] : mistakes) ExpectRefusal(RunHost(arguments), reason);
}

}  // namespace
}  // namespace tq::test
