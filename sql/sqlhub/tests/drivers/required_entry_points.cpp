/*
 * Entry points of a driver library that works on plain handles instead of a database. Nearly every
 * call passes its own name to Record and answers with what comes back, so a test reads the order
 * of calls and can script a failure; the functions that create a handle turn that failure into
 * null. The recorder pointer is null until a test sets it.
 */
#include "drivers/recording.h"

tq::test::RecordingDriver* recorder = nullptr;

TQSqlDriverLayer* SQLHUBWrapper_CreateNetworkLayer(const TQString& name) {
  return Record(__func__, name).IsSuccess() ? new TQSqlDriverLayer : nullptr;
}

TQSuccess SQLHUBWrapper_InitNetworkLayer(TQSqlDriverLayer*) { return Record(__func__); }

TQSuccess SQLHUBWrapper_FreeNetworkLayer(TQSqlDriverLayer*) { return Record(__func__); }

TQSuccess SQLHUBWrapper_DeleteNetworkLayer(TQSqlDriverLayer* layer) {
  // The handle is freed whatever the scripted answer is, so a failure here must not be followed by
  // a second delete.
  delete layer;
  return Record(__func__);
}

TQSqlDriverConnection* SQLHUBWrapper_CreateConnection(TQSqlDriverLayer*, TQSqlConnection* owner) {
  return Record(__func__).IsSuccess() ? new TQSqlDriverConnection{owner} : nullptr;
}

TQSuccess SQLHUBWrapper_Connect(TQSqlDriverConnection* connection) {
  const TQSuccess result = Record(__func__);
  // A scripted failure leaves the handle disconnected, and the error texts start again from the
  // first.
  connection->connected = TQSqlIsDone(result);
  connection->next_error = 0;
  return result;
}

TQSuccess SQLHUBWrapper_Disconnect(TQSqlDriverConnection* connection) {
  connection->connected = false;
  return Record(__func__);
}

TQSuccess SQLHUBWrapper_DeleteConnection(TQSqlDriverConnection* connection) {
  delete connection;
  return Record(__func__);
}

TQSuccess SQLHUBWrapper_SetLoginConnection(TQSqlDriverConnection* connection, const TQString& login) {
  const TQSuccess result = Record(__func__, login);
  if (result.IsSuccess()) connection->login = login;
  return result;
}

TQSuccess SQLHUBWrapper_GetLoginConnection(TQSqlDriverConnection* connection, TQString& login) {
  login = connection->login;
  return recorder->notes_login_reads ? Record(__func__) : TQSuccess::Ok();
}

TQSqlDriverCursor* SQLHUBWrapper_CreateCursor(TQSqlDriverConnection* connection) {
  return Record(__func__).IsSuccess() ? new TQSqlDriverCursor{connection} : nullptr;
}

TQSuccess SQLHUBWrapper_OpenCursor(TQSqlDriverCursor*) { return Record(__func__); }

TQSuccess SQLHUBWrapper_CloseCursor(TQSqlDriverCursor*) { return Record(__func__); }

TQSuccess SQLHUBWrapper_FetchCursor(TQSqlDriverCursor* cursor, uint32_t& row_count) {
  // Refused before Record, so a fetch on a closed connection fails without a trace in the calls.
  // This exposes a connection that was cut under its user.
  if (!cursor->connection->connected) return TQSuccess::Failure();
  row_count = 1;
  return Record(__func__);
}

TQSuccess SQLHUBWrapper_DeleteCursor(TQSqlDriverCursor* cursor) {
  delete cursor;
  return Record(__func__);
}
