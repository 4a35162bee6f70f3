// Getting the missing answers: from scripts, and then from the user.

#include <vector>

#include "dialogs/questions_dialog.h"
#include "promptvars/variable_server.h"
#include "utilkit/process_flags.h"
#include "variables/stored_texts.h"

// A script or a list of values may replace the server's variables while it runs, so they are found by name each time.

namespace tq {
namespace {

// The nearest variable of each name, and only if that one is unanswered.
std::vector<TQString> FindUnanswered(const TQVariableServer& server, bool promptable) {
  TQListTQString names;
  server.CollectUnanswered(names);
  std::vector<TQString> found;
  for (const TQString& name : names) {
    const TQStdVariable* variable = server.Find(name);
    if (!variable || variable->HasValues() || variable->IsPromptable() != promptable) continue;
    if (found.empty() || found.back() != name) found.push_back(name);
  }
  return found;
}

void EvaluateScripts(TQVariableServer& server, TQBusClient* client) {
  TQVariableServer* const process_server = TQVariableServer::GetProcessServer();
  for (const TQString& name : FindUnanswered(server, false)) {
    TQStdVariable* variable = server.Find(name);
    if (!variable) continue;
    // That is where a script looks for the variables.
    TQVariableServer::SetProcessServer(&server);
    variable->Evaluate(client);
    TQVariableServer::SetProcessServer(process_server);
  }
}

Question MakeQuestion(const TQString& name, TQStdVariable& variable) {
  variable.CheckValues();
  return {.name = name,
          .answer = variable.GetAnswer(),
          .free_entry = variable.IsFreeEntry(),
          .has_list = variable.HasList(),
          .is_date = variable.GetDataType() == VariableType::Date,
          .is_password = IsPasswordName(name)};
}

void ChooseValues(const TQVariableServer& server, TQBusClient* client, Question& question) {
  if (TQStdVariable* variable = server.Find(question.name)) {
    // What was chosen and then typed over must not come back when this choice is cancelled.
    if (!question.is_chosen) variable->ClearValues(false);
    variable->Ask(client);
  }
  const TQStdVariable* variable = server.Find(question.name);
  question.is_chosen = variable && variable->HasValues();
  if (question.is_chosen) question.answer = variable->GetValuesText();
}

void Settle(const Question& question, bool confirmed, TQStdVariable& variable) {
  // Chosen values stay as they are: one of them may have the separator in it.
  if (confirmed && question.is_chosen) return;
  variable.ClearValues(false);
  if (confirmed) variable.SetValuesText(question.answer);
}

}  // namespace
}  // namespace tq

TQSuccess TQVariableServer::PromptAll(TQBusClient* client) {
  RemoveShadowed();
  tq::EvaluateScripts(*this, client);

  std::vector<tq::Question> questions;
  for (const TQString& name : tq::FindUnanswered(*this, true)) questions.push_back(tq::MakeQuestion(name, *Find(name)));
  unanswered_name_.Empty();
  if (questions.empty()) return TQSuccess::Ok();

  tq::QuestionsDialog dialog(questions, [&](tq::Question& question) { tq::ChooseValues(*this, client, question); });
  const bool confirmed = !TQIsBlind() && dialog.RunModal() == tq::widgets::DialogResult::Ok;
  for (const tq::Question& question : questions) {
    if (TQStdVariable* variable = Find(question.name)) tq::Settle(question, confirmed, *variable);
  }
  unanswered_name_ = confirmed ? TQString() : questions.front().name;
  return TQSuccess::If(confirmed);
}
