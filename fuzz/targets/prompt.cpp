// A line of answers, a date pattern, and then a text that is read both as a query and as a file of assignments.

#include "corekit/list.h"
#include "harness/harness.h"
#include "promptvars/prompt_definition.h"
#include "promptvars/variable_server.h"

namespace tq::fuzz {
namespace {

// The names are collected before the first answer is given, so answering does not disturb the list
// that the loop goes through.
void AnswerAll(const TQVariableServer& server, const TQString& answer, const TQString& date_pattern) {
  TQListTQString names;
  server.CollectUnanswered(names);
  for (const TQString& name : names) {
    TQStdVariable* variable = server.Find(name);
    Require(variable, "a listed variable is found");
    variable->SetDatePattern(date_pattern);
    // GetAnswer gives a reference, and the answer is stored through it before CheckValues runs.
    variable->GetAnswer() = answer;
    variable->CheckValues();
    variable->SetValuesText(answer);
  }
}

// Takes the text by value, since ReplacePrompts changes it in place. The definitions are the
// caller's to delete, and the cast is needed because deleting through a void pointer would run no
// destructor.
void ReplacePrompts(TQVariableServer& server, TQString text) {
  TQListLPVoid definitions;
  server.ReplacePrompts(text, definitions);
  for (void* definition : definitions) delete static_cast<TQPromptDefinition*>(definition);
}

}  // namespace

void Run(std::string_view input) {
  const TQString answer = TakeLine(input);
  const TQString date_pattern = TakeLine(input);
  const TQString query(input);

  TQVariableServer server;
  server.CollectFromText(query);
  TQString text = query;
  // Runs before AnswerAll, so it meets the variables that the query brought in while they have no
  // answers.
  server.TestSubstitution(text, nullptr);
  AnswerAll(server, answer, date_pattern);
  // The assignment restores the query for each round, because Substitute works on the text itself.
  for (const bool no_quotes : {false, true}) server.Substitute(text = query, nullptr, no_quotes);
  ReplacePrompts(server, query);
  server.ClearValuesInText(query, /*keep_text=*/true);
  server.ReleaseInText(query);
  server.RemoveUnused();

  // The server is used again rather than made anew, so the assignments meet whatever the steps
  // above have left in it.
  server.ParseAssignments(WriteScratchFile(input));
  server.Substitute(text = query, nullptr, /*no_quotes=*/false);
}

}  // namespace tq::fuzz
