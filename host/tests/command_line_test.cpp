/*
 * Runs the host as a separate process and judges it by what it prints, how it exits and which
 * files it leaves. The tests go from help and usage to single failures, and then to the file of
 * stored connections, which they damage, lock, write-protect or deprive of room before they start
 * the host again. Several put shell settings in front of the host's command, as these then hold
 * for that one run.
 */
#include <gmock/gmock.h>

#include <chrono>
#include <filesystem>
#include <thread>
#include <tuple>

#include "run_host.h"
#include "support/containers.h"

namespace tq::test {
namespace {

using testing::HasSubstr;

// The home, temporary and runtime folders are all the same empty one, so whatever the tour left in
// any of them would show in the last check. The variables that could lead it elsewhere are unset
// first.
TEST(Host, GivesTheTourWithoutAnySetUpAndLeavesNothingBehind) {
  const std::string home = SandboxPath("home");
  std::filesystem::create_directory(home);
  const std::string in_home = "export HOME=" + home + " TMPDIR=" + home + " XDG_RUNTIME_DIR=" + home + "; ";
  const HostRun run = RunInShell("unset TQ_HOME XDG_CONFIG_HOME XDG_DATA_HOME; " + in_home + GetHostCommand({}));
  EXPECT_TRUE(run.succeeded);
  EXPECT_EQ(run.errors, "");
  // The cities come by falling amount. Zürich, for example, has 6 chairs at 89 and 9 lamps at
  // 24.5, which is 534 + 220.5 = 754.5.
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

TEST(Host, AnswersHelpAndVersionAsCommandLineToolsDo) {
  for (const char* help : {"-h", "--help", "help"}) {
    EXPECT_THAT(OutputOf({help}), testing::AllOf(HasSubstr("usage: tqhost "), HasSubstr("tqhost show DOC [FRAME]\n")));
  }
  // Help that is asked for after a command is still the whole help, so the line of another command
  // is in it.
  EXPECT_THAT(OutputOf({"show", "--help"}), HasSubstr("tqhost browse DOC\n"));
  // The expression has to match the entire output, so a further line would fail here.
  EXPECT_THAT(OutputOf({"--version"}), testing::MatchesRegex("tqhost, of TQ Kernel [0-9]+\\.[0-9]+\\.[0-9]+\n"));
}

// The usage shown depends on the mistake. When the command is known and its arguments are wrong,
// it is that command's line. An unknown command, an unknown option in front of the command, or a
// -vars without a value gets the general one.
TEST(Host, AnswersAWrongCommandLineWithItsUsageAndExitCode2) {
  const std::tuple<Words, const char*, const char*> mistakes[] = {
      {{"dance"}, "no command \"dance\"", "tqhost [-vars FILE]"},
      {{"tour", "now"}, "too many arguments for tour", "tqhost tour;"},
      {{"query", "sales.tq"}, "too few arguments for query", "tqhost query DOC FRAME CONNECTION SQL;"},
      {{"show", "-fast"}, "no option -fast", "tqhost show DOC [FRAME];"},
      {{"-fast", "show", "sales.tq"}, "no option -fast", "tqhost [-vars FILE]"},
      {{"tour", "-vars"}, "-vars needs a value", "tqhost [-vars FILE]"},
  };
  for (const auto& [arguments, reason, usage] : mistakes) ExpectMisuse(RunHost(arguments), reason, usage);
}

// Each refusal names one cause. Of "Łódź" just the "Ł" is reported, the first character that the
// code page lacks.
TEST(Host, AnswersAFailureWithOneLineAndExitCode1) {
  const std::pair<Words, const char*> failures[] = {
      {{"show", std::string(70000, 'x')}, "longer than"},
      {{"connect", "DATABASE=x", "sales"}, "an \"=\" makes it a connect string"},
      {{"connect", " ", "DATABASE=x"}, "begins or ends with a blank"},
      {{"connect", "Łódź", "DATABASE=x"}, "the connection's name has the character \"Ł\""},
  };
  for (const auto& [arguments, reason] : failures) ExpectRefusal(RunHost(arguments), reason);
}

// A script that starts the host, as ./run does, gives it the name that the user typed.
HostRun RunHostAs(const std::string& name, const Words& arguments) {
  // exec -a sets the name that the program sees as its own. Bash takes the first word after the
  // script as $0, here the host's path, and the rest as "$@". The name is placed inside single
  // quotes, so it must hold neither quotes nor blanks.
  return RunInShell("bash -c 'exec -a " + name + " \"$0\" \"$@\"' " + GetHostCommand(arguments));
}

TEST(Host, SaysWhatToTypeInTheNameThatStartedIt) {
  const std::tuple<Words, const char*, const char*> cases[] = {
      {{}, "see ", " --help."},
      {{"--help"}, "usage: ", " [-vars FILE]"},
      {{"--help"}, "\n", " show DOC [FRAME]\n"},
      {{"show", "-fast"}, "; ", " --help lists every command"},
      {{"query", "sales.tq", "sales", "nowhere", "SELECT 1"}, "store one with ", " connect"},
  };
  for (const char* name : {"tqhost", "./run"}) {
    for (const auto& [arguments, before, after] : cases) {
      const HostRun run = name == std::string("tqhost") ? RunHost(arguments) : RunHostAs(name, arguments);
      // Output and errors are searched together, since help goes to one and refusals go to the
      // other.
      EXPECT_THAT(run.output + run.errors, HasSubstr(before + std::string(name) + after)) << name;
    }
  }
}

TEST(Host, SaysWhereADisplayComesFromAndWhatDoesWithoutOne) {
  const std::pair<Words, const char*> cases[] = {
      {{"prompt"}, "; without one, -vars FILE answers the prompts of tqhost query"},
      {{"connections"}, "; without one, tqhost connect stores a connection"},
  };
  // The reason differs between a missing display and a forbidden window, but the advice on what
  // works without one must be the same for both.
  for (const auto& [arguments, instead] : cases) {
    const HostRun run = RunHost(arguments);
    ExpectRefusal(run,
                  "cannot open a window: there is no display, as neither DISPLAY nor WAYLAND_DISPLAY is set; "
                  "xvfb-run gives a program one of its own");
    ExpectRefusal(run, instead);
    Words blind = arguments;
    blind.insert(blind.begin(), "-blind");
    ExpectRefusal(RunHost(blind), "cannot open a window: the option -blind forbids it" + std::string(instead));
  }
}

TEST(Host, LogsOnOnlyAsTheAccountThatRunsIt) {
  const HostRun run = RunHost({"connect", "sales", "DATABASE=x", "-user", "somebody else"});
  ExpectRefusal(run, "cannot log on as \"somebody else\": tqhost logs on only as the account that runs it");
  // The account is refused before a password comes into it.
  EXPECT_THAT(run.errors, testing::Not(HasSubstr("password")));
}

TEST(Host, SaysThatAConnectionFileIsDamagedAndWhere) {
  OutputOf({"connect", "shop", "DATABASE=shop.db"});
  const std::string file = SandboxPath("data/local/pdac.lsi");
  const std::string whole = ReadFile(file);
  // One file is cut to a third of its length and the other was never a container.
  for (const std::string& damaged : {whole.substr(0, whole.size() / 3), std::string("no container")}) {
    WriteFile(file, damaged);
    // One command reads the connections and the other writes them. Both must refuse, and the check
    // after them shows that the writer did not replace the damaged file with a fresh one.
    for (const Words& command :
         {Words{"query", "sales.tq", "sales", "shop", "SELECT 1"}, Words{"connect", "other", "DATABASE=other.db"}}) {
      ExpectRefusal(RunHost(command), "the personal connections in " + file + " are damaged");
    }
    EXPECT_EQ(ReadFile(file), damaged);
  }
}

TEST(Host, SaysWhyTheConnectionsCannotBeStored) {
  if (!CanBeBoundByPermissions()) GTEST_SKIP() << "root cannot give up its right to write anything here";
  OutputOf({"connect", "shop", "DATABASE=shop.db"});
  const std::string folder = SandboxPath("data/local");
  const std::string file = folder + "/pdac.lsi";
  const struct {
    std::string path;
    std::filesystem::perms permissions;
    std::string reason;
  } cases[] = {
      {file, std::filesystem::perms(0444), "the file " + file + " cannot be written: Permission denied"},
      {folder, std::filesystem::perms(0555), "the folder " + folder + " cannot be written: Permission denied"},
  };
  for (const auto& [path, permissions, reason] : cases) {
    // The permissions are put back after each case. A folder left read-only would keep the next
    // part from deleting the file in it.
    const auto before = std::filesystem::status(path).permissions();
    std::filesystem::permissions(path, permissions);
    // One that is stored, and one that would be new.
    for (const std::string name : {"shop", "other"}) {
      const HostRun run = RunInShell(BoundByPermissions(GetHostCommand({"connect", name, "DATABASE=x"})));
      ExpectRefusal(run, "cannot store \"" + name + "\": " + reason);
    }
    std::filesystem::permissions(path, before);
  }

  // The first connection, whose file, or even whose folder, is still to be made.
  const std::string data = SandboxPath("data");
  // In the first round the folder exists, is empty and cannot be written. In the second it is
  // missing and its parent is closed, so the refusal has to name the parent.
  for (const std::string& closed : {folder, data}) {
    std::filesystem::remove_all(folder);
    if (closed == folder) std::filesystem::create_directory(folder);
    const auto before = std::filesystem::status(closed).permissions();
    std::filesystem::permissions(closed, std::filesystem::perms(0555));
    const HostRun run = RunInShell(BoundByPermissions(GetHostCommand({"connect", "shop", "DATABASE=x"})));
    ExpectRefusal(run, "cannot store \"shop\": the folder " + closed + " cannot be written: Permission denied");
    std::filesystem::permissions(closed, before);
  }
}

// The test holds the file open for writing itself. A host that finds it taken must wait for a
// short hold, and give up with a message on one that does not end.
TEST(Host, WaitsAWhileForAnotherWriterOfTheConnections) {
  using namespace std::chrono_literals;
  OutputOf({"connect", "shop", "DATABASE=shop.db"});
  const std::string file = SandboxPath("data/local/pdac.lsi");
  TQContainerNodePtr held = OpenContainer(file, ContainerMode::ReadWrite);
  // Has to stand before the thread is started: leaving the test early with a thread that was not
  // joined would end the whole program.
  ASSERT_NE(held, nullptr);
  std::thread releaser([&] {
    std::this_thread::sleep_for(300ms);
    held.reset();
  });
  OutputOf({"connect", "other", "DATABASE=other.db"});
  // The thread resets the variable that is assigned next, so it must have finished by then.
  releaser.join();

  // Held until the test ends, so waiting cannot help the third command.
  held = OpenContainer(file, ContainerMode::ReadWrite);
  ExpectRefusal(RunHost({"connect", "third", "DATABASE=x"}),
                "cannot store \"third\": another program has them open; try again once it has closed them");
}

TEST(Host, SaysThatAConnectionCouldNotBeStoredForLackOfRoom) {
  // The limit keeps files to one block. A write beyond it would normally kill the process with
  // SIGXFSZ; as that signal is ignored, which the host inherits, the write fails with "File too
  // large" instead.
  const std::string lacking_room = "trap '' XFSZ; ulimit -f 1; ";
  // The first connection, whose file cannot even be begun, and one more.
  for (const char* name : {"shop", "other"}) {
    const HostRun run = RunInShell(lacking_room + GetHostCommand({"connect", name, "DATABASE=x"}));
    ExpectRefusal(run, "cannot store \"" + std::string(name) + "\": the disk is full or failing: ");
    EXPECT_THAT(run.errors, HasSubstr(": cannot save: File too large"));
    // Runs without the limit, so that the second round meets a file that already exists.
    OutputOf({"connect", "shop", "DATABASE=shop.db"});
  }
}

}  // namespace
}  // namespace tq::test
