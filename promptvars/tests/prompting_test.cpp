/*
 * Drives the question dialogs from query text to final values. Prompt collects variables from a
 * text into server_ and has it ask for those without a value. A scripted user plays the dialogs:
 * each ExpectDialog queues a function for the next dialog that opens, so expectations must be set
 * before the call that opens it. The chain of server_ and parent_, together with the process's
 * server, lets the tests check where names are found.
 */
#include "promptvars/list_variable.h"
#include "promptvars/prompt_dialog.h"
#include "support/fake_locale.h"
#include "support/fake_scripter.h"
#include "support/opened_variables.h"
#include "support/qt_user.h"
#include "support/started_application.h"
#include "utilkit/process_flags.h"
#include "variables.h"

namespace tq::test {
namespace {

using widgets::kOkButton;

// One value holds the separator itself, which tells a value chosen from the list apart from typed
// text that is split.
constexpr char kRegions[] = "@prompt('Region','A',{'East','West','North;South'},multi,free)";

class Prompting : public testing::Test {
 protected:
  // Collecting has to succeed, while the outcome of the asking is returned, since some tests
  // expect it to fail.
  bool Prompt(const std::string& text) {
    EXPECT_TRUE(server_.CollectFromText(TQString(text)).IsSuccess());
    return server_.PromptAll(application_.GetClient()).IsSuccess();
  }

  static ScriptedUser::Script Choose(const Texts& values) {
    // Captures by copy, because the function runs later, when the caller's list may be gone.
    return [=](DialogDriver& list) {
      list.Select(kAllowedValuesList, values);
      list.ClickOk();
    };
  }

  static std::string NumberedQuestions(int count) {
    std::string text;
    // Starting at 10 keeps two digits for up to 90 questions, so the order by name is also the
    // order by number.
    for (int i = 0; i < count; ++i) text += "@prompt('Q" + std::to_string(10 + i) + "','D',,,)";
    return text;
  }

  FakeLocale locale_;
  StartedApplication application_;
  OpenedVariables variables_;
  TQVariableServer parent_;
  TQVariableServer server_{&parent_};
};

TEST_F(Prompting, AsksForWhatIsMissingAndOffersTheLastAnswer) {
  ScriptedUser user;
  Define(parent_, "Locked", {"x"}).SetState(VariableState::Locked);
  // No dialog is expected, because the locked value in the parent already answers this.
  EXPECT_TRUE(Prompt("@variable('Locked')"));

  user.ExpectDialog([](DialogDriver& dialog) {
    EXPECT_EQ(dialog.GetTitle(), "Enter or Select Values");
    // Name comes first although the text mentions Region first.
    EXPECT_EQ(dialog.GetText(QuestionLabel(0)), "Name");
    EXPECT_EQ(dialog.GetFocus(), AnswerField(0));
    EXPECT_FALSE(dialog.IsVisible(AnswerField(2)));
    EXPECT_FALSE(dialog.IsVisible(kQuestionsScrollBar));
    dialog.Type(AnswerField(0), "Ann");
    // OK waits until Region has an answer too. The values button follows the question in use: Name
    // has no list, Region has one.
    EXPECT_FALSE(dialog.IsEnabled(kOkButton));
    EXPECT_FALSE(dialog.IsEnabled(kValuesButton));
    dialog.Type(AnswerField(1), "West; Mars");
    EXPECT_TRUE(dialog.IsEnabled(kValuesButton));
    dialog.Click(widgets::kHelpButton);
    dialog.ClickOk();
  });
  const std::string text = kRegions + std::string("@variable('Name')");
  EXPECT_TRUE(Prompt(text));
  // The typed text is split at the separator, and Mars is accepted although it is not in the list,
  // as the prompt is free.
  EXPECT_EQ(ValuesOf(server_, "Region"), (Texts{"West", "Mars"}));
  EXPECT_EQ(user.GetHelpIds(), std::vector<uint32_t>{6457});

  // Asking again offers the earlier answers, but of West and Mars only West comes back.
  user.ExpectDialog([](DialogDriver& dialog) {
    EXPECT_EQ(dialog.GetText(AnswerField(0)), "Ann");
    EXPECT_EQ(dialog.GetText(AnswerField(1)), "West");
    dialog.ClickCancel();
  });
  EXPECT_FALSE(Prompt(text));
  // The earlier value is gone as well: cancelling does not bring it back.
  EXPECT_EQ(ValuesOf(server_, "Name"), Texts());
}

// The field shows East;North;South, which would split into three values. If it is left alone, the
// two chosen values are taken as they are; if it is edited, the typed text counts. Cancelling
// leaves no values in either case.
TEST_F(Prompting, TakesChosenValuesUnlessTheyAreEditedOrCancelled) {
  const struct {
    const char* typed;
    bool confirms;
    Texts values;
  } cases[] = {
      {nullptr, true, {"East", "North;South"}}, {"West", true, {"West"}}, {nullptr, false, {}}, {"West", false, {}}};
  ScriptedUser user;
  for (const auto& each : cases) {
    user.ExpectDialog([&](DialogDriver& dialog) {
      dialog.Click(kValuesButton);
      EXPECT_EQ(dialog.GetText(AnswerField(0)), "East;North;South");
      if (each.typed) dialog.Type(AnswerField(0), each.typed);
      each.confirms ? dialog.ClickOk() : dialog.ClickCancel();
    });
    // Queued second, because the list opens from inside the first dialog.
    user.ExpectDialog(Choose({"East", "North;South"}));
    EXPECT_EQ(Prompt(kRegions), each.confirms);
    EXPECT_EQ(ValuesOf(server_, "Region"), each.values);
  }
}

// The values button is clicked four times, once for each list dialog queued below: East is chosen,
// the second list is cancelled and leaves "typed" in place, West is chosen, and the last is
// confirmed without touching the list, which keeps West.
TEST_F(Prompting, KeepsTheAnswerWhenASecondChoiceComesToNothing) {
  ScriptedUser user;
  user.ExpectDialog([](DialogDriver& dialog) {
    dialog.Click(kValuesButton);
    dialog.Type(AnswerField(0), "typed");
    dialog.Click(kValuesButton);
    EXPECT_EQ(dialog.GetText(AnswerField(0)), "typed");
    dialog.Click(kValuesButton);
    dialog.Click(kValuesButton);
    dialog.ClickOk();
  });
  user.ExpectDialog(Choose({"East"}));
  user.ExpectDialog(&DialogDriver::ClickCancel);
  user.ExpectDialog(Choose({"West"}));
  user.ExpectDialog(&DialogDriver::ClickOk);
  EXPECT_TRUE(Prompt(kRegions));
  EXPECT_EQ(ValuesOf(server_, "Region"), Texts{"West"});
}

TEST_F(Prompting, GuardsConstrainedAnswersPasswordsAndTheValuesButton) {
  ScriptedUser user;
  // With this right hidden the values button stays off, although City has a list.
  user.SetRight(35, widgets::Right::Hidden);
  user.ExpectDialog([](DialogDriver& dialog) {
    dialog.Type(AnswerField(0), "pasted");
    // A constrained question takes no typed text.
    EXPECT_EQ(dialog.GetText(AnswerField(0)), "");
    EXPECT_FALSE(dialog.IsEnabled(kValuesButton));
    // Only names that IsPasswordName knows are masked. DBSERVER is stored scrambled too, but is
    // shown.
    EXPECT_TRUE(dialog.Get<widgets::TextField>(AnswerField(1)).IsMasked());
    EXPECT_FALSE(dialog.Get<widgets::TextField>(AnswerField(2)).IsMasked());
    dialog.ClickCancel();
  });
  Prompt("@prompt('City','A',{'Rome'},mono,constrained) @variable('DBPASSWORD') @variable('DBSERVER')");
}

// Twelve questions on ten rows leave two steps to scroll. Row 1 is Q11, which gets one date that
// can be read and one that cannot. After scrolling by 2 the rows show Q12 to Q21, so rows 8 and 9
// are Q20 and Q21.
TEST_F(Prompting, ScrollsAndStaysOpenAtADateThatCannotBeRead) {
  ScriptedUser user;
  user.ExpectDialog([](DialogDriver& dialog) {
    EXPECT_EQ(dialog.Get<widgets::ScrollBar>(kQuestionsScrollBar).GetMaximum(), 2);
    for (int row = 0; row < 10; ++row) dialog.Type(AnswerField(row), row == 1 ? "1/1/96;never" : "1/1/96");
    dialog.Scroll(kQuestionsScrollBar, 2);
    EXPECT_EQ(dialog.GetText(QuestionLabel(9)), "Q21");
    dialog.Type(AnswerField(8), "2/2/96");
    dialog.Type(AnswerField(9), "3/3/96");

    dialog.ClickOk();
    // Q11 had been scrolled out of sight. The refused OK brings it back to the top row and gives
    // it the focus, so the user sees what to correct.
    ASSERT_TRUE(dialog.IsOpen());
    EXPECT_EQ(dialog.GetFocus(), AnswerField(0));
    EXPECT_EQ(dialog.GetText(QuestionLabel(0)), "Q11");
    dialog.Type(AnswerField(0), "4/4/96");
    dialog.ClickOk();
  });
  EXPECT_TRUE(Prompt(NumberedQuestions(12)));
  EXPECT_EQ(ValuesOf(server_, "Q11"), Texts{"4/4/96"});
  EXPECT_EQ(ValuesOf(server_, "Q21"), Texts{"3/3/96"});
}

TEST_F(Prompting, AsksOnceForANameThatTheProcessHasToo) {
  ScriptedUser user;
  // The two variables differ in whether they take several values, so they are not equal; the
  // shared name alone makes them one question.
  Define(parent_, "A").SetMultiValue(true);
  Define(variables_.GetServer(), "A");
  user.ExpectDialog([](DialogDriver& dialog) {
    dialog.Type(AnswerField(0), "1");
    dialog.ClickOk();
  });
  EXPECT_TRUE(Prompt(""));
  // Only one dialog is queued, as the value from the first round still counts in the second.
  EXPECT_TRUE(Prompt(""));
  EXPECT_EQ(ValuesOf(server_, "A"), Texts{"1"});
}

// No dialog is queued: the script sets A before the questions are put, so nothing is left to ask.
// While it runs, the process's server is one through which A is found, and afterwards the former
// server is back in place.
TEST_F(Prompting, RunsScriptsFirstWithItsOwnVariablesInSight) {
  const ScriptedUser user;
  const TQVariableServer* process_server = TQVariableServer::GetProcessServer();
  FakeScripter scripter;
  scripter.script = [] {
    TQVariableServer& server = *TQVariableServer::GetProcessServer();
    EXPECT_EQ(server.Find("absent"), nullptr);
    server.Find("A")->SetValue("set");
    return 1;
  };
  EXPECT_TRUE(Prompt("@variable('A') @script('S',,'failing')"));
  EXPECT_EQ(scripter.paths.size(), 1U);
  EXPECT_EQ(ValuesOf(server_, "A"), Texts{"set"});
  EXPECT_EQ(TQVariableServer::GetProcessServer(), process_server);
}

TEST_F(Prompting, NamesTheQuestionThatNobodyCouldBeAsked) {
  // No scripted user exists yet, so no dialog can be shown, and the name is kept for the caller to
  // report.
  EXPECT_FALSE(Prompt("@variable('Without a display')"));
  EXPECT_EQ(server_.GetUnansweredName().View(), "Without a display");

  const ScriptedUser user;
  Set_bApplicationIsBlind(true);
  EXPECT_FALSE(Prompt(kRegions));
  server_.Find("Region")->Ask(nullptr);
  // The flag holds for the whole process and has to be reset, or later tests could not open
  // dialogs.
  Set_bApplicationIsBlind(false);
  EXPECT_EQ(server_.GetUnansweredName().View(), "Region");
}

// Rows keep the order in which they were added, b before a. A single choice is set although Run
// returns false; only the choice of several values is reported as confirmed.
TEST_F(Prompting, ListDialogConfirmsOnlyForSeveralValues) {
  ScriptedUser user;
  TQStdVariableWithList variable;
  for (const char* value : {"b", "a"}) variable.AddListValue(value);
  for (const bool multi_value : {false, true}) {
    variable.SetMultiValue(multi_value);
    user.ExpectDialog([&](DialogDriver& list) {
      EXPECT_EQ(list.GetRows(kAllowedValuesList), (Texts{"b", "a"}));
      // In the second round a is already selected, because the variable still has it from the
      // first.
      EXPECT_EQ(list.GetSelectedTexts(kAllowedValuesList), multi_value ? Texts{"a"} : Texts());
      EXPECT_EQ(list.Get<widgets::ItemView>(kAllowedValuesList).GetSelectionMode(),
                multi_value ? widgets::SelectionMode::Multiple : widgets::SelectionMode::Single);
      Choose({"a"})(list);
    });
    EXPECT_EQ(TQPromptDialog::Run(nullptr, nullptr, variable), multi_value);
    EXPECT_EQ(ValuesOf(variable), Texts{"a"});
  }
}

// Goes the whole way with real widgets, from typing to the finished query. The rows are PASSWORD,
// Region and Town, in order of name.
TEST_F(Prompting, WorksThroughRealWidgets) {
  QtUser user;
  user.ExpectDialog([](DialogDriver& dialog) {
    dialog.Type(AnswerField(0), "sesame");
    // The values button acts on the question with the focus, so Region must get it first.
    dialog.Focus(AnswerField(1));
    dialog.Click(kValuesButton);
    dialog.Type(AnswerField(2), "Z\xFCrich");
    dialog.ClickOk();
  });
  user.ExpectDialog(Choose({"East", "West"}));
  const std::string town = "@variable('Town, with a question so long that no label could ever hope to show all of it')";
  const std::string text = "@variable('PASSWORD') " + std::string(kRegions) + " " + town;
  ASSERT_TRUE(Prompt(text));

  TQString query(text);
  EXPECT_TRUE(server_.Substitute(query, nullptr, false).IsSuccess());
  // Region takes several values and gets brackets, while the single values are just quoted.
  EXPECT_EQ(query.View(), "'sesame' ('East','West') 'Z\xFCrich'");
}

}  // namespace
}  // namespace tq::test
