/*
 * Checks how the calls in a text are parsed and what follows from them. CollectFromText defines a
 * variable for a call and counts its use, ClearValuesInText and ReleaseInText go through the same
 * calls to empty the values and to count the uses down, and ReplacePrompts turns prompts that
 * refer to a class into @variable calls. Describe sums up a variable in one line, so that a parsed
 * call can be compared as text, and Rewriting keeps a rewritten text with the definitions taken
 * from it.
 */
#include "promptvars/list_variable.h"
#include "promptvars/prompt_definition.h"
#include "promptvars/script_variable.h"
#include "utilkit/process_flags.h"
#include "variables.h"

namespace tq::test {
namespace {

// Mentions only what differs from a single value with free entry. The class is found by
// dynamic_cast, so a variable created as the wrong class gives a different line.
std::string Describe(const TQStdVariable& variable) {
  std::string text(variable.GetName().View());
  // The type is an index into "AND": 0 gives A for characters, 1 gives N for numbers and 2 gives D
  // for dates. Reordering the enumeration would change the letters.
  text += std::string(" ") + "AND"[static_cast<int>(variable.GetDataType())];
  if (variable.IsMultiValue()) text += " multi";
  if (!variable.IsFreeEntry()) text += " constrained";
  if (const auto* list = dynamic_cast<const TQStdVariableWithList*>(&variable)) {
    text += " list";
    for (const std::string& value : TextsOf(list->GetListOfValues())) text += "<" + value + ">";
  }
  if (const auto* script = dynamic_cast<const TQScriptVariable*>(&variable)) text += " runs " + script->GetScript();
  return text;
}

TEST(Collection, DefinesAVariableForEachCall) {
  // Keywords are read in either case, and commas, brackets and braces within quotes are plain
  // text. Unknown words are tolerated: type X becomes A, and many and whatever leave a single
  // value with free entry. A quoted 'Clients\Name' in place of the braces also gives a variable
  // with a list, though an empty one.
  const std::pair<const char*, const char*> cases[] = {
      {"@PROMPT('Region','A',{'East','West'},MULTI,Constrained)", "Region A multi constrained list<East><West>"},
      {"x = @prompt\t( ' Year ' , 'n' , , mono , ) and y = 'D'", "Year N"},
      {"@prompt('It''s, (yes)','D',{ 'a,b' , ')}','O''Hara'},,free)", "It's, (yes) D list<a,b><)}><O'Hara>"},
      {"@prompt('Q',,'Clients\\Name',multi,constrained)", "Q A multi constrained list"},
      {"@prompt('Q','X','',many,whatever)", "Q A"},
      {"@prompt('Q','N',{'A','D'},,)", "Q N list<A><D>"},
      {"a@b @variables @Variable ( ' __DOUBLE_QUOTE__ ' )", "__DOUBLE_QUOTE__ A"},
      {"@script('Today','D','n')", "Today D runs n"},
      {"@SCRIPT('S',,'a,b)')", "S A runs a,b)"},
  };
  for (const auto& [text, description] : cases) {
    TQVariableServer server;
    ASSERT_TRUE(server.CollectFromText(text).IsSuccess()) << text;
    ASSERT_EQ(NamesIn(server).size(), 1U) << text;
    const TQStdVariable& variable = *server.Find(NamesIn(server).front().c_str());
    EXPECT_EQ(Describe(variable), description);
    EXPECT_EQ(variable.GetUseCount(), 1);
  }
}

TEST(Collection, RefusesMalformedCalls) {
  // Here the form itself is wrong, as when quotes or brackets stay open, arguments are missing or
  // the name is blank. Constrained needs a list, and multi is a bare word that must not be quoted.
  // A space may follow the opening brace, as accepted above, but may not stand before the closing
  // one.
  for (const char* text : {"@prompt(",
                           "@prompt('Q",
                           "@prompt('Q','A',,mono,free",
                           "@prompt('','A',,mono,free)",
                           "@prompt(' ','A',,mono,free)",
                           "@prompt('Q')",
                           "@prompt('Q','A')",
                           "@prompt('Q','A',,mono)",
                           "@prompt('Q' 'R','A',,mono,free)",
                           "@prompt('Q',,{'A','B'},mono,free)",
                           "@prompt('Q','A',{'East' },mono,free)",
                           "@prompt('Q','A',{},mono,free)",
                           "@prompt('Q','A',{'x','y',mono,free)",
                           "@prompt('Q','A','x' 'y',mono,free)",
                           "@prompt('Q','A',,'multi',free)",
                           "@prompt('Q','N',,mono,constrained)",
                           "@variable()",
                           "@variable('A'",
                           "@variable('A','B')",
                           "@script('S','A')",
                           "@script('S','A',)",
                           "@script('S',,'n')",
                           "@script('S','A','x','y')"}) {
    TQVariableServer server;
    EXPECT_FALSE(server.CollectFromText(text).IsSuccess()) << text;
    EXPECT_EQ(NamesIn(server), Texts()) << text;
  }
}

TEST(Collection, CountsEveryUseAndAsksAgain) {
  const char* text = "@variable('Q') @prompt('Q','N',,mono,free)";
  TQVariableServer server;
  ASSERT_TRUE(server.CollectFromText(text).IsSuccess());
  TQStdVariable& variable = *server.Find("Q");
  // The type comes from the prompt, although the @variable call stands before it.
  EXPECT_EQ(Describe(variable), "Q N");
  variable.AddValue("1");
  // Two calls for each collection make four uses. Collecting again also empties the variable,
  // whose value is kept as the next answer.
  ASSERT_TRUE(server.CollectFromText(text).IsSuccess());
  EXPECT_EQ(variable.GetUseCount(), 4);
  EXPECT_FALSE(variable.HasValues());
  EXPECT_EQ(variable.GetAnswer().View(), "1");

  variable.AddValue("2");
  // The script that no server knows is passed over without failing.
  EXPECT_TRUE(server.ClearValuesInText("@script('other',,'x') @variable('Q')", true).IsSuccess());
  EXPECT_EQ(variable.GetAnswer().View(), "2");
  // Each round releases two uses, so the count goes from 4 to 2 to 0, and the third round must not
  // take it below 0.
  for (int times = 0; times < 3; ++times) EXPECT_TRUE(server.ReleaseInText(text).IsSuccess());
  EXPECT_EQ(variable.GetUseCount(), 0);
  EXPECT_FALSE(server.ReleaseInText("@variable('Q','R')").IsSuccess());
}

TEST(Collection, KeepsTheValuesOfAVariableCallInABlindProcess) {
  TQVariableServer server;
  Define(server, "A", {"1"});
  Set_bApplicationIsBlind(true);
  // The flag holds for the whole process, so this must not be an ASSERT, which would leave the
  // test with the flag still set for those that follow.
  EXPECT_TRUE(server.CollectFromText("@variable('A')").IsSuccess());
  Set_bApplicationIsBlind(false);
  EXPECT_EQ(ValuesOf(server, "A"), Texts{"1"});
}

TEST(Collection, RedefinesOnlyWhatIsNeitherUsedNorLocked) {
  TQVariableServer parent;
  TQVariableServer server(&parent);
  ASSERT_TRUE(parent.CollectFromText("@script('S',,'one')").IsSuccess());
  EXPECT_FALSE(server.CollectFromText("@script('S',,'two')").IsSuccess());
  // With no use left the script may be redefined from the child. The new variable then lies in the
  // child and the old one is gone from the parent.
  parent.ReleaseAll();
  EXPECT_TRUE(server.CollectFromText("@script('S',,'two')").IsSuccess());
  EXPECT_EQ(Describe(*server.Find("S")), "S A runs two");
  EXPECT_EQ(parent.Find("S"), nullptr);

  Define(parent, "TQUSER", {"ann"}).SetState(VariableState::Locked);
  // Calls that redefine a locked variable succeed without changing it, unlike those for a variable
  // in use, which fail.
  EXPECT_TRUE(server.CollectFromText("@prompt('TQUSER','N',,multi,free) @script('TQUSER',,'x')").IsSuccess());
  EXPECT_EQ(Describe(*server.Find("TQUSER")), "TQUSER A");
  EXPECT_EQ(ValuesOf(server, "TQUSER"), Texts{"ann"});
}

// Runs ReplacePrompts on a server of its own. The results are public so that a test can look at
// text, outcome and definitions together.
struct Rewriting {
  explicit Rewriting(const char* source) : text(source) {
    TQListLPVoid list;
    succeeded = TQVariableServer().ReplacePrompts(text, list).IsSuccess();
    // The list holds bare pointers to definitions that the caller must free. The unique pointers
    // take them over whether or not the rewriting succeeded.
    for (void* each : list) definitions.emplace_back(static_cast<TQPromptDefinition*>(each));
  }

  TQString text;
  bool succeeded;
  std::vector<std::unique_ptr<TQPromptDefinition>> definitions;
};

TEST(Rewriting, TurnsReferencesIntoVariableCalls) {
  const std::string call = "@Prompt('Who''s','N','Clients\\Name\\First',multi,constrained)";
  // These are passed over: a backslash inside braces names no class, and the other prompt has no
  // list at all.
  const std::string others = " @prompt('A','A',{'x\\y'},,) '' @prompt('B','A',,,) ";
  const Rewriting result((call + others + call + " and").c_str());
  EXPECT_TRUE(result.succeeded);
  EXPECT_EQ(result.text.View(), "@variable('Who''s')" + others + "@variable('Who''s') and");

  // Both calls ask the same question, so they share one definition.
  ASSERT_EQ(result.definitions.size(), 1U);
  const TQPromptDefinition& definition = *result.definitions.front();
  EXPECT_EQ(definition.question.View(), "Who's");
  EXPECT_EQ(definition.type, VariableType::Number);
  EXPECT_EQ(definition.class_name.View(), "Clients");
  // The split is at the first backslash only, and the rest stays in the object's name.
  EXPECT_EQ(definition.object_name.View(), "Name\\First");
  EXPECT_TRUE(definition.multi_value);
  EXPECT_FALSE(definition.free_entry);
}

TEST(Rewriting, StopsAtAReferenceThatIsMalformedOrNamesNoClass) {
  // A quoted name without a backslash ends the rewriting with success, a malformed call with
  // failure. Either way A stays replaced and C, although a good reference, is not reached.
  for (const auto& [stop, succeeds] :
       {std::pair{"@prompt('B','A','plain',,)", true}, {"@prompt('B','A','c\\o')", false}}) {
    const std::string rest = stop + std::string("@prompt('C','A','c\\o',,)");
    const Rewriting result(("@prompt('A','A','c\\o',,)" + rest).c_str());
    EXPECT_EQ(result.succeeded, succeeds);
    EXPECT_EQ(result.text.View(), "@variable('A')" + rest);
    EXPECT_EQ(result.definitions.size(), 1U);
  }
}

}  // namespace
}  // namespace tq::test
