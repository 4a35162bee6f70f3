/*
 * Holds a connection borrowed from the SQL manager, fills the answers to prompts into a query's
 * text, and loads the result of a query into a frame. Connect has to succeed before LoadFrame can
 * work. Failures found here pass through Fail, which keeps the reason in error_ for later and
 * returns a failed result with its code.
 */
#include "providermsgs/sql_session.h"

#include <utility>

#include "agentbus/bus.h"
#include "error_texts.h"
#include "promptvars/variable_server.h"
#include "repodefs/rdbms_connect.h"
#include "sqlhub/connection.h"
#include "sqlhub/cursor.h"
#include "sqlhub/manager_client.h"

using namespace tq::providers;

namespace {

// The agent keeps its one manager for as long as the bus runs.
TQSqlManagerClient* FindSqlManager(const TQBusClient* client) {
  TQBusObjectMessage request(client, "STQ");
  return TQBus_SendMessage(request.SetOpen()).IsSuccess() ? request.GetObjectAs<TQSqlManagerClient>() : nullptr;
}

// The manager's own message comes first; a text that names the layer stands in when there is none.
TQString ExplainMissingLayer(TQSqlManagerClient& manager, const TQString& name) {
  TQString state;
  TQString text;
  int32_t number = 0;
  manager.GetLastMessage(state, text, number);
  return text.IsEmpty() ? LoadText(Text::NoSuchLayer, name) : text;
}

}  // namespace

TQSqlSession::~TQSqlSession() { Disconnect(); }

TQSuccess TQSqlSession::Connect(const TQRdbmsConnect& definition) {
  // Lets a session connect again without leaking the earlier connection. The second call, after a
  // failure, gives back what OpenConnection had obtained; error_ keeps its reason.
  Disconnect();
  const TQSuccess result = OpenConnection(definition);
  if (!result) Disconnect();
  return result;
}

TQSuccess TQSqlSession::OpenConnection(const TQRdbmsConnect& definition) {
  manager_ = FindSqlManager(client_);
  if (!manager_) return Fail(LoadText(Text::NoSqlManager));
  if (!manager_->GetNetworkLayer(layer_, definition.GetNetworkLayer())) {
    return Fail(ExplainMissingLayer(*manager_, definition.GetNetworkLayer()));
  }
  if (!manager_->GetConnection(connection_, definition.GetConnect(), layer_)) {
    // The call can fail and still set the connection, which then holds the reason. Connect
    // releases it afterwards.
    return Fail(connection_ ? TakeErrors(*connection_) : LoadText(Text::Unexplained));
  }
  // A pooled connection still has its last user's parameters. A driver that has none refuses even the empty text.
  const bool has_parameters =
      connection_->SetParam(definition.GetParameters()).IsSuccess() || definition.GetParameters().IsEmpty();
  // Connecting is tried once the parameters are settled. If either step fails, the connection is
  // asked for its errors.
  return has_parameters && TQSqlIsDone(connection_->Connect()) ? TQSuccess::Ok() : Fail(TakeErrors(*connection_));
}

void TQSqlSession::Disconnect() {
  if (connection_) {
    connection_->Disconnect();
    // Clearing the member makes a second Disconnect harmless, such as the destructor's after a
    // failed Connect. The connection goes back before the layer it was obtained with.
    manager_->ReleaseConnection(std::exchange(connection_, nullptr));
  }
  if (layer_) manager_->ReleaseNetworkLayer(std::exchange(layer_, nullptr));
}

TQString TQSqlSession::GetDatePattern() {
  TQString pattern;
  if (!connection_ || !connection_->GetInfo(SqlInfo::DatePattern, pattern) || pattern.IsEmpty()) return {};
  // The quotes are part of the result: YYYY-MM-DD becomes 'YYYY-MM-DD'. Without a pattern the
  // result is empty and has no quotes.
  return '\'' + pattern + '\'';
}

TQSuccess TQSqlSession::SubstitutePrompts(TQString& sql, TQVariableServer& variables) {
  if (!variables.CollectFromText(sql)) return Fail(LoadText(Text::BadPrompt));
  // Works on a copy, because ReleaseInText needs the same text that CollectFromText saw, and
  // because a failure must leave the caller's query as it was.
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

  // Tells apart why it failed even after prompting: no variable of that name means that the text
  // grew too long, a variable with values has a bad answer, and one without values was left
  // unanswered.
  const TQString& name = variables.GetUnansweredName();
  const TQStdVariable* variable = variables.Find(name);
  if (!variable) return Fail(LoadText(Text::QueryTooLong));
  return Fail(LoadText(variable->HasValues() ? Text::BadAnswer : Text::Unanswered, name));
}

TQSuccess TQSqlSession::LoadFrame(const TQString& sql, TQLDB& store, const TQString& frame_name,
                                  const TQLoadProgress& progress) {
  TQSqlCursor* cursor = nullptr;
  // The connection is tested first, since without one manager_ may be null.
  if (!connection_ || !manager_->GetCursor(cursor, connection_)) return Fail(LoadText(Text::NotConnected));
  const bool is_executed = TQSqlIsDone(cursor->Open()) && TQSqlIsDone(cursor->ExecDirect(sql));
  // The errors have to be taken from the cursor here, before it is closed and released.
  const TQSuccess result =
      is_executed ? TQLoadFrame(*cursor, store, frame_name, error_, progress) : Fail(TakeErrors(*cursor));
  cursor->Close();
  manager_->ReleaseCursor(cursor);
  return result;
}

TQSuccess TQSqlSession::Fail(const TQString& reason, uint16_t error_code) {
  error_ = reason;
  return TQSuccess::Failure(error_code);
}
