#include "query.h"

#include <unistd.h>

#include <iostream>
#include <optional>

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

// Counts on a terminal, in a line that it wipes at the end.
class RowCounter {
 public:
  ~RowCounter() { Rewrite(""); }

  void Show(int32_t row_count) const { Rewrite(std::to_string(row_count) + " rows"); }

 private:
  static void Rewrite(const std::string& line) {
    constexpr char kWipeLine[] = "\r\x1b[K";
    if (isatty(STDERR_FILENO)) std::cerr << kWipeLine + line;
  }
};

void Check(TQSuccess result, const TQSqlSession& database, const std::string& failure) {
  if (!result) throw CommandError(failure, ToTerminal(database.GetErrorText()));
}

TQString SubstitutePrompts(TQString sql, TQVariableServer& variables, TQSqlSession& database) {
  TQListTQString questions;
  variables.CollectUnanswered(questions);
  std::optional<Windows> windows;
  if (!questions.IsEmpty()) windows.emplace(Windows::Need::IfPossible);
  Check(database.SubstitutePrompts(sql, variables), database, "cannot run the query");
  return sql;
}

}  // namespace

Query::Query(const TQString& sql) : sql_(sql) {
  if (sql_.View().find_first_not_of(" \t\r\n") == std::string_view::npos) throw CommandError("the query is empty");
  // The prompts come first, so that the file's answers go to variables that know whether they take several values.
  if (!variables_.CollectFromText(sql_)) throw CommandError("the query has a malformed prompt; see docs/prompts.md");
  const TQFileDescriptor* file = Application::GetClient()->GetWord6()->GetVarsFile();
  if (file && !variables_.ParseAssignments(*file)) {
    throw CommandError("cannot read the answers in " + std::string(file->FullPath().View()));
  }
}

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

  const std::vector<ComputedColumn> computed = GetComputedColumns(store, frame_name);
  const RowCounter counter;
  const auto count = [&](int32_t row_count) { counter.Show(row_count); };
  Check(database.LoadFrame(sql, store, CheckName(frame_name, NameKind::Frame), count), database, "the query failed");
  try {
    for (const ComputedColumn& column : computed) DefineColumn(store, frame_name, column);
  } catch (const CommandError& error) {
    throw CommandError("the result does not suit the computed columns of " + Quote(frame_name), error.what());
  }
}

}  // namespace tq::host
