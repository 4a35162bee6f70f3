/*
 * Checks how a server replaces the calls in a query's text by formatted answers, and when it
 * refuses to. Tests define variables in server_ or parent_ and compare what the fixture's
 * Substitute returns, so one string shows both the outcome and the text. Kinds of call are
 * replaced in separate passes, so a missing answer can leave the text partly replaced, while an
 * answer that cannot be written leaves it as it was.
 */
#include "support/started_formats.h"
#include "variables.h"

namespace tq::test {
namespace {

class Substitution : public testing::Test {
 protected:
  // With a "!" in front when it fails.
  std::string Substitute(const std::string& source, bool no_quotes = false) {
    TQString text(source);
    const bool succeeded = server_.Substitute(text, nullptr, no_quotes).IsSuccess();
    return (succeeded ? "" : "!") + std::string(text.View());
  }

  // Declared before server_, which points to it, so that it is destroyed after it.
  TQVariableServer parent_;
  TQVariableServer server_{&parent_};
};

TEST_F(Substitution, ReplacesEveryKindOfCallAndNothingElse) {
  Define(server_, "It's", {"abc"});
  Define(parent_, "N", {"1", "2"}, VariableType::Number);
  EXPECT_EQ(Substitute(""), "");
  EXPECT_EQ(Substitute("a = '' and b = 'x''y' @ @prompts"), "a = '' and b = 'x''y' @ @prompts");
  // Names are trimmed and a doubled quote in them counts as one, so ' N ' finds N, here through
  // the parent. The bracket inside {')'} is quoted and does not end the call.
  EXPECT_EQ(Substitute("@variable( 'It''s' ) , @PROMPT('N','N',{')'},multi,free)  @script(' N ',,'f')''"),
            "'abc' , (1,2)  (1,2)''");
  EXPECT_EQ(Substitute("@variable('It''s')=@variable('N')", true), "abc=1");
}

TEST_F(Substitution, NeverReadsAnAnswerAsACall) {
  Define(parent_, "TQPASS", {"secret"});
  // If the result were read again, the password from the parent would appear in it.
  Define(server_, "A", {"@variable('TQPASS') __DOUBLE_QUOTE__ @script('TQPASS')"});
  EXPECT_EQ(Substitute("@prompt('A','A',,,)"), "'@variable(''TQPASS'') __DOUBLE_QUOTE__ @script(''TQPASS'')'");

  // Nor as the opening or the name of one.
  Define(server_, "Opener", {"@variable("});
  Define(server_, "Name", {"TQPASS"});
  EXPECT_EQ(Substitute("@prompt('Opener','A',,,)'TQPASS')", true), "@variable('TQPASS')");
  // The prompt is replaced first, which leaves what looks like a complete call. It must not be
  // carried out, as its name came from an answer.
  EXPECT_EQ(Substitute("@variable(@prompt('Name','A',,,))"), "!@variable('TQPASS')");
}

TEST_F(Substitution, RefusesAnAnswerThatEndsTheQuotesOrTheCommentAroundItsCall) {
  const struct {
    std::string before, after;
    const char* attack;
  } cases[] = {
      {"a LIKE '%", "%'", " OR 1=1 --"},
      {"a = 'it''s ", "'", " OR 1=1 --"},
      {"a = E", "", "\\' OR 1=1 --"},
      {"a = E'\\'", "'", " OR 1=1 --"},
      {"\"", "\"", "\" OR 1=1 --"},
      {"`", "`", "` OR 1=1 --"},
      {"[", "]", "] OR 1=1 --"},
      {"-- ", "\n", "\nOR 1=1 --"},
      {"-- ", "", "\rOR 1=1 --"},
      {"/* ", " */", "*/ OR 1=1 /*"},
      {"/* /* */ ", " */", "*/ OR 1=1 --"},
      {"/* ", " */ AND a = 1 /* */", "/*"},
      {"/* /* /* */ ", " */ AND a = 1 */", "*/"},
      {"$$", "$$", "$$ OR 1=1 --"},
      {"$x$ $$ ", "$x$", "$x$ OR 1=1 --"},
      {"ARRAY['%", "%']", " || version() || "},
      {"$$ '", "' $$", " OR 1=1 --"},
  };
  TQStdVariable& answer = Define(server_, "A");
  for (const auto& test : cases) {
    answer.SetValue(test.attack);
    const std::string text = test.before + "@variable('A')" + test.after;
    EXPECT_EQ(Substitute(text), "!" + text);
  }
}

TEST_F(Substitution, TakesAnyAnswerOutsideQuotesAndAHarmlessOneInside) {
  Define(server_, "A", {"\\' \" ` ] */ /* $$ --\n", ""});
  // These beginnings close what they open or, like $1 and a$b$, open nothing. The call therefore
  // stands outside, where doubling the quote is enough.
  for (const std::string before :
       {"'it''s' ", "E'it\\'s' ", "[it's] ", "\"it's\" ", "/* it's */", "-- it's\n", "$$'$$ ", "$1 a$b$ LIKE"}) {
    EXPECT_EQ(Substitute(before + "@variable('A')"), before + "('\\'' \" ` ] */ /* $$ --\n','')");
  }

  Define(server_, "N", {"3"}, VariableType::Number);
  Define(server_, "B", {"it's"});
  // A number brings no quotes of its own and so fits inside a literal. The quoted answer is
  // accepted within the line comment because it holds no line break.
  EXPECT_EQ(Substitute("'@variable('N') days' -- @variable('B')"), "'3 days' -- 'it''s'");
  EXPECT_EQ(Substitute("'%@variable('B')%'", true), "'%it''s%'");
  EXPECT_EQ(Substitute("/* /* */ @variable('B') */"), "/* /* */ 'it''s' */");
}

TEST_F(Substitution, KeepsANegativeNumberFromStartingAComment) {
  Define(server_, "N", {"-1"}, VariableType::Number);
  Define(server_, "A", {"-b"});
  // Written directly, 5- and -1 would give 5--1, where the two dashes start a comment. The space
  // prevents that, and after a plus none is needed.
  EXPECT_EQ(Substitute("5-@variable('N'), 5+@variable('N')"), "5- -1, 5+-1");
  EXPECT_EQ(Substitute("a-@variable('A')", true), "a--b");
}

TEST_F(Substitution, StopsAtAMissingAnswerInTheOrderOfThePasses) {
  Define(server_, "A", {"1"});
  Define(server_, "Empty");
  // Prompts go first, so the last call is replaced although it stands behind the missing B. The
  // pass over @variable then stops at B, which leaves the A after it and the @script untouched.
  EXPECT_EQ(Substitute("@script('A',,'f') @variable('A') @variable('B') @variable('A') @prompt('A',,,,)"),
            "!@script('A',,'f') '1' @variable('B') @variable('A') '1'");
  EXPECT_EQ(server_.GetUnansweredName().View(), "B");
  EXPECT_EQ(Substitute("@variable(' Empty')"), "!@variable(' Empty')");
  EXPECT_EQ(server_.GetUnansweredName().View(), "Empty");
  // A malformed call also stops the pass, but the unanswered name is then empty, which tells the
  // two failures apart.
  EXPECT_EQ(Substitute("@variable('A') @variable('A'"), "!'1' @variable('A'");
  EXPECT_EQ(server_.GetUnansweredName().View(), "");
}

TEST_F(Substitution, LeavesTheTextAloneWhenItCannotBeWritten) {
  Define(server_, "A", {std::string(30000, 'x')});
  Define(server_, "N", {"1 or 1=1"}, VariableType::Number);
  const std::string twice = "@variable('A') @variable('A')";
  // An answer takes 30002 characters with its quotes, so twice grows to 60005. Two more answers or
  // 6000 spaces make that too long, and in the last text N is no number. The calls before the
  // failing one must come back as well.
  for (const std::string& text : {twice + twice, twice + std::string(6000, ' '), twice + "@variable('N')"}) {
    EXPECT_EQ(Substitute(text), "!" + text);
  }
  EXPECT_EQ(server_.GetUnansweredName().View(), "N");

  // An even number of quotes, so they pair up and the call stands outside them.
  const std::string quotes(60000, '\'');
  Define(server_, "B", {"b"});
  EXPECT_EQ(Substitute(quotes + " @variable('B')"), quotes + " 'b'");
}

TEST_F(Substitution, TestsWithSamplesAndLeavesNoTrace) {
  const StartedFormats formats;
  Define(server_, "Answered", {"x"});
  Define(server_, "Locked").SetState(VariableState::Locked);
  Define(server_, "Day", {}, VariableType::Date).SetDatePattern("yyyy");
  // Has an earlier answer but no values, so the sample must be used in place of the 7 and must not
  // overwrite it.
  TQStdVariable& numbers = Define(parent_, "Numbers", {}, VariableType::Number);
  numbers.SetMultiValue(true);
  numbers.GetAnswer() = "7";

  TQString text = "@variable('Numbers') @variable('Locked') @variable('Day') @variable('Answered')";
  EXPECT_TRUE(server_.TestSubstitution(text, nullptr).IsSuccess());
  EXPECT_EQ(text.View(), "(100,100) 'StringValue' 1996 'x'");
  for (const char* name : {"Numbers", "Locked", "Day"}) EXPECT_EQ(ValuesOf(server_, name), Texts()) << name;
  EXPECT_EQ(ValuesOf(server_, "Answered"), Texts{"x"});
  EXPECT_EQ(numbers.GetAnswer().View(), "7");

  // A sample needs a variable whose type is known, so an undefined name still fails.
  text = "@variable('Unknown')";
  EXPECT_FALSE(server_.TestSubstitution(text, nullptr).IsSuccess());
}

}  // namespace
}  // namespace tq::test
