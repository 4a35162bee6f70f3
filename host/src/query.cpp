/*
 * Runs an SQL text that may hold prompts and loads the result into a frame. The constructor
 * collects the prompts into variables and fills them from the answer file, if there is one; Answer
 * can then set single ones; Run connects, puts the answers into the SQL and loads the frame. The
 * frame's computed columns are noted before the load and defined again after it. Failures leave as
 * a CommandError, mostly with the database's own message as the detail.
 */
#include "query.h"

#include <unistd.h>

#include <iostream>
#include <optional>
#include <string>
#include <string_view>

#include "answer_file.h"
#include "application.h"
#include "command_error.h"
#include "connections.h"
#include "corekit/file_descriptor.h"
#include "corekit/list.h"
#include "frames.h"
#include "providermsgs/sql_session.h"
#include "text.h"
#include "utilkit/application_parameters.h"

namespace tq::host {
namespace {

// Shared by all queries of the process. The command line sets it before a command runs, and
// Query::Run hands it to its session.
bool replaces_lacking_characters = false;

// Counts on a terminal, in a line that it wipes at the end.
class RowCounter {
 public:
  // Also runs when an exception leaves Query::Run, so the error message starts on a clean line.
  ~RowCounter() { Rewrite(""); }

  void Show(int32_t row_count) const { Rewrite(std::to_string(row_count) + " rows"); }

 private:
  static void Rewrite(const std::string& line) {
    // Returns to the start of the line and clears it to its end, so that a shorter text leaves
    // nothing of a longer one behind.
    constexpr char kWipeLine[] = "\r\x1b[K";
    if (isatty(STDERR_FILENO)) std::cerr << kWipeLine + line;
  }
};

void Check(TQSuccess result, const TQSqlSession& database, const std::string& failure) {
  if (!result) throw CommandError(failure, ToTerminal(database.GetErrorText()));
}

// Takes the text by value, so the caller's own keeps its prompts.
TQString SubstitutePrompts(TQString sql, TQVariableServer& variables, TQSqlSession& database) {
  TQListTQString questions;
  variables.CollectUnanswered(questions);
  std::optional<Windows> windows;
  // Windows are wanted only when a question is still open. The object lives until the function
  // ends, as the substitution below may need to ask.
  if (!questions.IsEmpty()) windows.emplace(Windows::Need::IfPossible);
  if (database.SubstitutePrompts(sql, variables).IsSuccess()) return sql;
  // If nothing was left to ask, or a window could open, the lack of one is not the cause and the
  // database's message stands alone. Check throws here, since it is given a failure, so the advice
  // below is kept for the remaining case.
  if (!windows || windows->AreOpen()) Check(TQSuccess::Failure(), database, "cannot run the query");
  throw CommandError("cannot run the query", ToTerminal(database.GetErrorText()) +
                                                 " No window can open to ask it, so answer it with -vars FILE, and in "
                                                 "the file a line \"" +
                                                 ToTerminal(variables.GetUnansweredName()) + " = ANSWER\"");
}

// The closing bracket of the call that begins there, or the end of the text. Quoted texts may hold brackets.
size_t FindCallEnd(std::string_view text, size_t start) {
  // In "@f(g('a)b')) x" the depth goes to 1 and 2, the quoted bracket is passed over, and the last
  // two bring it to 1 and 0. The result is the position just behind the last one. A doubled quote
  // flips is_quoted twice and so stays within the quoted text.
  int depth = 0;
  bool is_quoted = false;
  for (size_t at = start; at < text.size(); ++at) {
    if (text[at] == '\'') is_quoted = !is_quoted;
    if (is_quoted) continue;
    if (text[at] == '(') ++depth;
    if (text[at] == ')' && --depth == 0) return at + 1;
  }
  return text.size();
}

// The first call of the prompt syntax that does not read, on its own.
std::string FindMalformedPrompt(const TQString& sql) {
  const std::string_view text = sql.View();
  // Each call is tried with a fresh server, so neither the query's variables nor an earlier call
  // can affect the outcome. The search resumes right after the '@', which means that a call nested
  // in another is tried as well. The result is empty when each call reads well by itself.
  for (size_t at = text.find('@'); at != std::string_view::npos; at = text.find('@', at + 1)) {
    const TQString call(text.substr(at, FindCallEnd(text, at) - at));
    if (TQVariableServer probe; !probe.CollectFromText(call)) return ToTerminal(call);
  }
  return {};
}

// A line for each column, as "3 texts of column "city", the first in row 500".
void ReportChangedTexts(const TQChangedTextList& changed) {
  for (const TQChangedTexts& texts : changed) {
    const bool is_one = texts.count == 1;
    std::cerr << "tqhost: -replace changed " << texts.count << (is_one ? " text" : " texts") << " of column "
              << Quote(texts.column) << (is_one ? ", in row " : ", the first in row ") << texts.first_row << '\n';
  }
}

}  // namespace

void SetReplacesLackingCharacters(bool replaces) { replaces_lacking_characters = replaces; }

Query::Query(const TQString& sql) : sql_(sql) {
  if (sql_.View().find_first_not_of(" \t\r\n") == std::string_view::npos) throw CommandError("the query is empty");
  // The prompts come first, so that the file's answers go to variables that know whether they take several values.
  if (!variables_.CollectFromText(sql_)) {
    const std::string prompt = FindMalformedPrompt(sql_);
    throw CommandError("the query has a malformed prompt" + (prompt.empty() ? "" : " \"" + prompt + "\"") +
                       "; docs/prompts.md shows how they are written");
  }
  const TQFileDescriptor* file = Application::GetClient()->GetWord6()->GetVarsFile();
  if (!file) return;
  const std::string path(file->FullPath().View());
  CheckAnswerFile(path);
  if (!variables_.ParseAssignments(*file)) throw CommandError("cannot read the answers in " + path);
}

// Knows only the variables that the constructor collected, so a question that is not in the SQL is
// an error and does not pass unnoticed.
void Query::Answer(const TQString& question, const TQString& answer) {
  TQStdVariable* variable = variables_.Find(question);
  if (!variable) throw CommandError("the query does not ask " + Quote(question));
  variable->ForceSetValue(answer);
  variable->SetState(VariableState::Locked);
}

void Query::Run(const TQRdbmsConnect& connection, TQLDB& store, const TQString& frame_name) {
  RefuseMissingDatabaseFile(connection);
  TQSqlSession database(Application::GetClient());
  Check(database.Connect(connection), database, "cannot connect");
  const TQString sql = SubstitutePrompts(sql_, variables_, database);

  // Has to come before the load, while the frame still has its earlier definitions. For a new
  // frame the list is empty.
  const std::vector<ComputedColumn> computed = GetComputedColumns(store, frame_name);
  database.SetNearestCharacters(replaces_lacking_characters);
  // Optional so that it can be ended early: the line must be wiped before the changed texts are
  // reported on the same stream.
  std::optional<RowCounter> counter(std::in_place);
  const auto count = [&](int32_t row_count) { counter->Show(row_count); };
  const TQSuccess loaded = database.LoadFrame(sql, store, CheckName(frame_name, NameKind::Frame), count);
  // Tested ahead of the general Check, because only this failure can be helped with -replace.
  if (loaded.GetErrorCode() == kTQLackingCharacter) {
    throw CommandError("the query failed", ToTerminal(database.GetErrorText()) + " Or give " + GetProgramName() +
                                               " -replace, which puts the nearest character that code page 1252 has "
                                               "in the place of each that it lacks.");
  }
  Check(loaded, database, "the query failed");
  counter.reset();
  ReportChangedTexts(database.GetChangedTexts());
  try {
    // Marked as Stored, so that text which the compiler ignores, and which the document held
    // before, does not make the query fail. A formula may still read a column that the new result
    // lacks; the error then becomes the detail of one that names the frame.
    for (const ComputedColumn& column : computed) DefineColumn(store, frame_name, column, FormulaOrigin::Stored);
  } catch (const CommandError& error) {
    throw CommandError("the result does not suit the computed columns of " + Quote(frame_name), error.what());
  }
}

}  // namespace tq::host
