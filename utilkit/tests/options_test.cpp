/*
 * Sets a command line, lets TQApplicationParameters parse it and looks at the parameters it
 * stored, the words its handlers received and the words left in the process's argument list. Host
 * options are matched over the whole line before the built-in ones, and the default handler gets
 * what neither took. The argument list and the blind and batch flags belong to the process, so the
 * fixture resets them after a test.
 */
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "corekit/file_descriptor.h"
#include "support/started_base.h"
#include "utilkit/application_parameters.h"
#include "utilkit/command_line.h"
#include "utilkit/process_flags.h"

namespace {

using testing::ElementsAre;
using Words = std::vector<std::string>;

Words WordsOf(const TQListTQString& list) {
  Words words;
  for (const TQString& word : list) words.emplace_back(word.View());
  return words;
}

class Options : public testing::Test {
 protected:
  Options() {
    host_calls_.clear();
    default_calls_.clear();
    parameters_.SetDefaultHandle([](auto&, const TQListTQString& rest) { default_calls_.push_back(WordsOf(rest)); });
  }

  ~Options() override {
    TQReleaseArgs();
    Set_bApplicationIsBlind(0);
    Set_bApplicationIsBatch(0);
  }

  bool Parse(const char* text) {
    const TQOptionHandler note = [](auto&, const TQListTQString& words) { host_calls_.push_back(WordsOf(words)); };
    // The number is how many following words the option takes. -once is also the name of a
    // built-in option, which lets a test see who gets it.
    const TQOption host_options[] = {{"-pair", 2, note}, {"-once", 0, note}};
    TQSetCommandLine(0, text);
    return parameters_.ParseOptions(host_options, std::size(host_options)).IsSuccess();
  }

  static Words Arguments() { return WordsOf(*Get_pCommandLineArgs()); }

  // Static because the handlers are lambdas without captures, which cannot reach a fixture object;
  // the constructor therefore empties both lists.
  static inline std::vector<Words> host_calls_;
  static inline std::vector<Words> default_calls_;
  tq::test::StartedBase base_;
  TQApplicationParameters parameters_;
};

TEST_F(Options, SplitsAtBlanksOutsideQuotes) {
  // A quote opens a quoted word only at the start of a word: after 'c "d"' the word e begins at
  // once, but in f"g the quote is an ordinary character and the next blank still splits. An
  // unclosed quote runs to the end of the text.
  const std::pair<const char*, Words> cases[] = {
      {" \t\n", {}},
      {" a\tb\nc ", {"a", "b", "c"}},
      {R"("a b" 'c "d"'e f"g h")", {"a b", "c \"d\"", "e", "f\"g", "h\""}},
      {"'' \"open end", {"", "open end"}},
      {"'", {""}},
  };
  for (const auto& [text, words] : cases) {
    TQSetCommandLine(2, text);
    EXPECT_EQ(Arguments(), words) << text;
  }
  // With 1 the first word is taken as the program's name and dropped, whereas 0 and 2 keep it.
  TQSetCommandLine(1, "'my program' x");
  EXPECT_THAT(Arguments(), ElementsAre("x"));
}

TEST_F(Options, TakesTheProcessArgumentsUntilTheyAreReleased) {
  TQSetCommandLine(0);
  EXPECT_THAT(Arguments().at(0), testing::EndsWith("utilkit_tests"));
  EXPECT_TRUE(TQReleaseArgs());
  EXPECT_FALSE(TQReleaseArgs());
  EXPECT_TRUE(parameters_.ParseOptions().IsSuccess());
}

TEST_F(Options, AppliesTheBuiltInOptionsInAnySpelling) {
  TQSetCommandLine(0, "/USER Bob -NoLogo /blind -online -offline -once -userid 7 -pass ''");
  ASSERT_TRUE(parameters_.ParseOptions().IsSuccess());
  EXPECT_EQ(parameters_.GetUser().View(), "Bob");
  EXPECT_EQ(parameters_.GetUserId().View(), "7");
  EXPECT_TRUE(parameters_.IsNoLogo() && parameters_.IsOffline() && parameters_.IsOnce() && parameters_.HasPass());
  EXPECT_TRUE(parameters_.IsBlind() && TQIsBlind());
  EXPECT_THAT(default_calls_, ElementsAre());

  ASSERT_TRUE(Parse("-online"));
  EXPECT_FALSE(parameters_.IsOffline());
  EXPECT_FALSE(TQIsBatch());
  TQApplicationParameters::SetBatch(true);
  EXPECT_TRUE(TQIsBatch());
}

TEST_F(Options, LeavesOptionArgumentsAsTheyStand) {
  // /PAIR takes -User and /X before the built-in options are looked at, and -user then takes
  // -Blind as its value, so the process does not become blind.
  ASSERT_TRUE(Parse("-pass /Other -user -Blind -vars /data/V.txt /PAIR -User /X"));
  EXPECT_EQ(parameters_.GetPass().View(), "/Other");
  EXPECT_EQ(parameters_.GetUser().View(), "-Blind");
  EXPECT_EQ(parameters_.GetVarsFile()->FullPath().View(), "/data/V.txt");
  EXPECT_THAT(host_calls_, ElementsAre(Words{"-User", "/X"}));
  EXPECT_FALSE(TQIsBlind());
}

TEST_F(Options, TheHostComesFirstAndGetsWhatIsLeft) {
  ASSERT_TRUE(Parse("Report -once /Data/File -nologo -Other"));
  EXPECT_FALSE(parameters_.IsOnce());
  EXPECT_THAT(host_calls_, ElementsAre(Words{}));
  // The unclaimed -Other comes back in lower case, while the other words keep theirs.
  EXPECT_THAT(Arguments(), ElementsAre("Report", "/Data/File", "-other"));
  EXPECT_THAT(default_calls_, ElementsAre(Arguments()));
}

TEST_F(Options, TheHostReadsEvenWhatFollowsABuiltInOption) {
  ASSERT_TRUE(Parse("-user -Once Bob"));
  // The host's pass removes -Once first, so the next word that -user finds is Bob.
  EXPECT_THAT(host_calls_, ElementsAre(Words{}));
  EXPECT_EQ(parameters_.GetUser().View(), "Bob");
  EXPECT_FALSE(parameters_.IsOnce());
}

TEST_F(Options, AMissingArgumentFailsAndKeepsTheList) {
  EXPECT_FALSE(Parse("-X -nologo -vars"));
  // A failed parse leaves the list whole: even -nologo, which lacks nothing, is still there, and
  // the default handler is not called.
  EXPECT_THAT(Arguments(), ElementsAre("-X", "-nologo", "-vars"));
  EXPECT_FALSE(Parse("-once -pair a"));
  EXPECT_THAT(Arguments(), ElementsAre("-once", "-pair", "a"));
  EXPECT_THAT(default_calls_, ElementsAre());
}

}  // namespace
