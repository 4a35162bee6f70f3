/*
 * Borrows a connection, fills the answers to prompts into a query and loads its rows, and records
 * in error_ why a step failed. Connect comes first: without it LoadFrame fails, and the two
 * formatting methods give an empty pattern and false. SubstitutePrompts hands the session itself
 * to the variables as their formatting context, so that answers are written in the form of the
 * connected database.
 */
#include "providermsgs/sql_session.h"

#include <utility>

#include "error_texts.h"
#include "promptvars/variable_server.h"
#include "repodefs/rdbms_connect.h"
#include "sqlhub/borrowed_connection.h"
#include "sqlhub/manager_request.h"

using namespace tq::providers;

namespace {

TQString ExplainMissingLayer(TQSqlManagerClient& manager, const TQString& name) {
  TQString state;
  TQString text;
  int32_t number = 0;
  // The manager's own message is preferred; the library's text, with the layer's name, stands in
  // when there is none.
  manager.GetLastMessage(state, text, number);
  return text.IsEmpty() ? LoadText(Text::NoSuchLayer, name) : text;
}

}  // namespace

TQSqlSession::TQSqlSession(TQBusClient* client) : client_(client) {}

TQSqlSession::~TQSqlSession() = default;

TQSuccess TQSqlSession::Connect(const TQRdbmsConnect& definition) {
  // The old connection came from the old request's manager, so it goes before that request is
  // replaced.
  connection_.reset();
  sql_ = std::make_unique<TQSqlManagerRequest>(client_);
  TQSqlManagerClient* manager = sql_->GetManager();
  if (!manager) return Fail(LoadText(Text::NoSqlManager));

  const TQString& layer = definition.GetNetworkLayer();
  auto connection = std::make_unique<TQBorrowedConnection>(manager, layer, definition.GetConnect());
  if (!connection->HasLayer()) return Fail(ExplainMissingLayer(*manager, layer));
  if (!connection->IsUsable() || !connection->Connect(definition.GetParameters())) {
    return Fail(connection->Get() ? TakeErrors(*connection->Get()) : LoadText(Text::Unexplained));
  }
  // Stored only once it is connected, so connection_ stays null after any failure above.
  connection_ = std::move(connection);
  return TQSuccess::Ok();
}

TQString TQSqlSession::GetDatePattern() {
  TQString pattern;
  if (!connection_ || !connection_->Get()->GetInfo(SqlInfo::DatePattern, pattern) || pattern.IsEmpty()) return {};
  return '\'' + pattern + '\'';
}

// The driver's own literal shows it: the backslash either stands alone, or is an escape only behind the prefix E.
bool TQSqlSession::HasPlainBackslash() {
  if (!connection_) return false;
  TQString literal = "\\";
  if (connection_->Get()->QuoteValue(literal).IsSuccess()) return literal == R"('\')" || literal == R"(E'\\')";
  // The messages are taken and dropped, so that they do not turn up in the report of a later
  // failure.
  TakeErrors(*connection_->Get());
  return false;
}

TQSuccess TQSqlSession::SubstitutePrompts(TQString& sql, TQVariableServer& variables) {
  if (!variables.CollectFromText(sql)) return Fail(LoadText(Text::BadPrompt));
  // The work is done on a copy, which replaces the text only on success. ReleaseInText gets the
  // text that CollectFromText saw, whatever the outcome.
  TQString substituted = sql;
  const TQSuccess result = AskAndSubstitute(substituted, variables);
  variables.ReleaseInText(sql);
  if (result.IsSuccess()) sql = substituted;
  return result;
}

TQSuccess TQSqlSession::AskAndSubstitute(TQString& sql, TQVariableServer& variables) {
  // Prompting asks whatever is open in the whole chain, which may include the question that this query is to answer.
  if (TQString answered = sql; variables.Substitute(answered, this, false).IsSuccess()) {
    sql = answered;
    return TQSuccess::Ok();
  }
  if (!variables.PromptAll(client_)) {
    return Fail(LoadText(Text::Unanswered, variables.GetUnansweredName()), kTQUnansweredPrompt);
  }
  if (variables.Substitute(sql, this, false).IsSuccess()) return TQSuccess::Ok();

  const TQString& name = variables.GetUnansweredName();
  const TQStdVariable* variable = variables.Find(name);
  // Three cases are told apart: the name belongs to no variable, its variable has values that
  // could not be used, or it has none.
  if (!variable) return Fail(LoadText(Text::AnswersDoNotFit));
  return Fail(LoadText(variable->HasValues() ? Text::BadAnswer : Text::Unanswered, name));
}

TQSuccess TQSqlSession::LoadFrame(const TQString& sql, TQLDB& store, const TQString& frame_name,
                                  const TQLoadProgress& progress) {
  // Cleared before anything can fail, so that changes of an earlier load are not taken for those
  // of this one.
  changed_.clear();
  const auto cursor = connection_ ? connection_->BorrowCursor() : nullptr;
  if (!cursor) return Fail(LoadText(Text::NotConnected));
  // The option has to be set on the open cursor before the statement is executed.
  if (!TQSqlIsDone(cursor->Open()) || (takes_nearest_ && !cursor->SetOption1(SqlCursorOption::NearestCharacters, 1)) ||
      !TQSqlIsDone(cursor->ExecDirect(sql))) {
    return Fail(TakeErrors(*cursor));
  }
  return TQLoadFrame(*cursor, store, frame_name, error_, progress, takes_nearest_ ? &changed_ : nullptr);
}

TQSuccess TQSqlSession::Fail(const TQString& reason, uint16_t error_code) {
  error_ = reason;
  return TQSuccess::Failure(error_code);
}
