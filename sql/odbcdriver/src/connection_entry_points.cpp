/*
 * Offers the driver's layer and connection objects to callers as plain functions. Create and
 * Delete make and end the objects; in between, a function usually hands Run the connection and a
 * lambda, so that the connection's methods, which fail by throwing, still end in a TQSuccess. A
 * lambda either returns a TQSuccess of its own or nothing. Strings and numbers that a lambda hands
 * out are assigned after the method has returned, so a failure leaves the caller's as they were.
 */
#include "entry_point.h"

using namespace tq::odbc;

TQSqlDriverLayer* SQLHUBWrapper_CreateNetworkLayer(const TQString& name) { return Create<TQSqlDriverLayer>(name); }

// There is nothing to start or stop for a layer here, so this and the next function just succeed.
TQSuccess SQLHUBWrapper_InitNetworkLayer(TQSqlDriverLayer*) { return TQSuccess::Ok(); }

TQSuccess SQLHUBWrapper_FreeNetworkLayer(TQSqlDriverLayer*) { return TQSuccess::Ok(); }

TQSuccess SQLHUBWrapper_DeleteNetworkLayer(TQSqlDriverLayer* layer) { return Delete(layer); }

TQSqlDriverConnection* SQLHUBWrapper_CreateConnection(TQSqlDriverLayer* layer, TQSqlConnection* owner) {
  // Only the layer's name is handed on, not the layer itself.
  return Create<TQSqlDriverConnection>(layer->name, owner);
}

TQSuccess SQLHUBWrapper_Connect(TQSqlDriverConnection* connection) {
  // Connect's own result is passed on, so that a login with warnings stays distinct from a plain
  // success.
  return Run(connection, [&] { return connection->Connect(); });
}

TQSuccess SQLHUBWrapper_Disconnect(TQSqlDriverConnection* connection) {
  return Run(connection, [&] { connection->Disconnect(); });
}

// Destroying the connection also disconnects it, which rolls back an open transaction.
TQSuccess SQLHUBWrapper_DeleteConnection(TQSqlDriverConnection* connection) { return Delete(connection); }

TQSuccess SQLHUBWrapper_GetConnectionError(TQSqlDriverConnection* connection, TQString& state, TQString& text,
                                           int32_t& number) {
  // Goes without Run, as it is here to hand out what the operation before has left.
  return TakeDiagnostic(connection->GetDiagnostics(), state, text, number);
}

TQSuccess SQLHUBWrapper_TransactionConnection(TQSqlDriverConnection* connection, SqlTransactionEnd end) {
  return Run(connection, [&] { connection->EndTransaction(end); });
}

TQSuccess SQLHUBWrapper_SetLoginConnection(TQSqlDriverConnection* connection, const TQString& login) {
  // Changes the definition only; a session that is open goes on with the login it had.
  return Run(connection, [&] { connection->GetDefinition().login = login; });
}

TQSuccess SQLHUBWrapper_GetLoginConnection(TQSqlDriverConnection* connection, TQString& login) {
  // The pool asks this of every connection, so it leaves the diagnostics alone.
  login = connection->GetDefinition().login;
  return TQSuccess::Ok();
}

TQSuccess SQLHUBWrapper_SetParamConnection(TQSqlDriverConnection* connection, const TQString& parameters) {
  return Run(connection, [&] { connection->GetDefinition().parameters = parameters; });
}

TQSuccess SQLHUBWrapper_GetParamConnection(TQSqlDriverConnection* connection, TQString& parameters) {
  return Run(connection, [&] { parameters = connection->GetDefinition().parameters; });
}

TQSuccess SQLHUBWrapper_SaveConnection(TQSqlDriverConnection* connection, TQOutArchive* archive) {
  return Run(connection, [&] {
    // Checked within Run, where the exception of Require becomes a failed result.
    Require(archive != nullptr, kBadArgument);
    connection->Save(*archive);
  });
}

TQSuccess SQLHUBWrapper_LoadConnection(TQSqlDriverConnection* connection, TQInArchive* archive) {
  return Run(connection, [&] {
    Require(archive != nullptr, kBadArgument);
    connection->Load(*archive);
  });
}

TQSuccess SQLHUBWrapper_SetUpConnection(TQSqlDriverConnection* connection, tq::widgets::Window* parent,
                                        const TQString& login, TQString& new_login, const TQString& parameters,
                                        TQString& new_parameters, const TQConnectionOptions& options) {
  return Run(connection, [&] {
    // Without an edited definition the caller's two strings stay untouched.
    if (!connection->SetUp(parent, login, parameters, options)) return TQSuccess::Failure();
    new_login = connection->GetDefinition().login;
    new_parameters = connection->GetDefinition().parameters;
    return TQSuccess::Ok();
  });
}

TQSuccess SQLHUBWrapper_SetOption1Connection(TQSqlDriverConnection* connection, SqlConnectionOption option,
                                             intptr_t value) {
  // The type of the option picks the overload: numbers here, text in SetOption2 below.
  return Run(connection, [&] { connection->SetOption(option, value); });
}

TQSuccess SQLHUBWrapper_GetOption1Connection(TQSqlDriverConnection* connection, SqlConnectionOption option,
                                             intptr_t& value) {
  return Run(connection, [&] { value = connection->GetOption(option); });
}

TQSuccess SQLHUBWrapper_SetOption2Connection(TQSqlDriverConnection* connection, SqlConnectionTextOption option,
                                             const TQString& value) {
  return Run(connection, [&] { connection->SetOption(option, value); });
}

TQSuccess SQLHUBWrapper_GetOption2Connection(TQSqlDriverConnection* connection, SqlConnectionTextOption option,
                                             TQString& value) {
  return Run(connection, [&] { value = connection->GetOption(option); });
}

TQSuccess SQLHUBWrapper_GetInfoConnection(TQSqlDriverConnection* connection, SqlInfo item, TQString& value) {
  return Run(connection, [&] { value = connection->GetInfo(item); });
}

TQSuccess SQLHUBWrapper_FillVarServerConnection(TQSqlDriverConnection* connection, TQSqlVariableSink& variables) {
  return Run(connection, [&] { return connection->FillVariables(variables); });
}

TQSuccess SQLHUBWrapper_QuoteValue(TQSqlDriverConnection* connection, TQString& value) {
  // value is both input and output. Quote builds a new text, so a refusal does not spoil the old
  // one.
  return Run(connection, [&] { value = connection->Quote(value); });
}
