// examples/driver/words_driver.cpp
#include <sqlhub/driver.h>

#include <cstring>
#include <sstream>
#include <string>
#include <vector>

// A database that answers a statement with its words after the first, a row for each, in one column of texts.

struct TQSqlDriverLayer {};

// Holds a login and a flag, since there is no real database behind it. SQLHUBWrapper_OpenCursor
// and SQLHUBWrapper_ExecDirectCursor each test connected, so a cursor may be created before the
// connection is made, but cannot be opened until then.
struct TQSqlDriverConnection {
  TQString login{};
  bool connected = false;
};

// Borrows its connection and reads it again at each open and each statement, so the connection has
// to outlive the cursor's use. The current row is rows[fetched - 1], and a fetched of 0 means that
// the statement has no current row yet.
struct TQSqlDriverCursor {
  TQSqlDriverConnection* connection;
  std::vector<std::string> rows{};
  size_t fetched = 0;  // the rows that have been fetched, the current one last
};

TQSqlDriverLayer* SQLHUBWrapper_CreateNetworkLayer(const TQString&) { return new TQSqlDriverLayer; }

TQSuccess SQLHUBWrapper_InitNetworkLayer(TQSqlDriverLayer*) { return TQSuccess::Ok(); }

TQSuccess SQLHUBWrapper_FreeNetworkLayer(TQSqlDriverLayer*) { return TQSuccess::Ok(); }

TQSuccess SQLHUBWrapper_DeleteNetworkLayer(TQSqlDriverLayer* layer) {
  delete layer;
  return TQSuccess::Ok();
}

TQSqlDriverConnection* SQLHUBWrapper_CreateConnection(TQSqlDriverLayer*, TQSqlConnection*) {
  return new TQSqlDriverConnection;
}

TQSuccess SQLHUBWrapper_Connect(TQSqlDriverConnection* connection) {
  connection->connected = true;
  return TQSuccess::Ok();
}

TQSuccess SQLHUBWrapper_Disconnect(TQSqlDriverConnection* connection) {
  connection->connected = false;
  return TQSuccess::Ok();
}

TQSuccess SQLHUBWrapper_DeleteConnection(TQSqlDriverConnection* connection) {
  delete connection;
  return TQSuccess::Ok();
}

TQSuccess SQLHUBWrapper_SetLoginConnection(TQSqlDriverConnection* connection, const TQString& login) {
  connection->login = login;
  return TQSuccess::Ok();
}

TQSuccess SQLHUBWrapper_GetLoginConnection(TQSqlDriverConnection* connection, TQString& login) {
  login = connection->login;
  return TQSuccess::Ok();
}

TQSqlDriverCursor* SQLHUBWrapper_CreateCursor(TQSqlDriverConnection* connection) {
  return new TQSqlDriverCursor{connection};
}

// Opening allocates nothing; it succeeds exactly when the connection is connected at this moment.
TQSuccess SQLHUBWrapper_OpenCursor(TQSqlDriverCursor* cursor) { return TQSuccess::If(cursor->connection->connected); }

TQSuccess SQLHUBWrapper_CloseCursor(TQSqlDriverCursor* cursor) {
  cursor->rows.clear();
  return TQSuccess::Ok();
}

TQSuccess SQLHUBWrapper_DeleteCursor(TQSqlDriverCursor* cursor) {
  delete cursor;
  return TQSuccess::Ok();
}

// Splits the statement at white space, so "SELECT hello from a driver" gives the four rows
// "hello", "from", "a" and "driver". An empty statement or a single word succeeds too, with no
// rows, and the first fetch then answers kSqlNoData.
TQSuccess SQLHUBWrapper_ExecDirectCursor(TQSqlDriverCursor* cursor, const TQString& statement) {
  if (!cursor->connection->connected) return TQSuccess::Failure();
  std::istringstream words{std::string(statement.View())};
  std::string word;
  words >> word;  // SELECT, or whatever the statement begins with
  // Drops the rows of an earlier statement, so that a cursor can run another one without being
  // closed in between.
  cursor->rows.clear();
  while (words >> word) cursor->rows.push_back(word);
  cursor->fetched = 0;
  return TQSuccess::Ok();
}

// The count holds for whatever statement is run, and SQLHUBWrapper_CursorGetData accepts no column
// but 1 to match it.
TQSuccess SQLHUBWrapper_CursorNumResultCols(TQSqlDriverCursor*, uint16_t& count) {
  count = 1;
  return TQSuccess::Ok();
}

// One row at a time, since no column is bound.
TQSuccess SQLHUBWrapper_FetchCursor(TQSqlDriverCursor* cursor, uint32_t& row_count) {
  // Set before the test for the end, so that the caller finds 0 there along with kSqlNoData.
  row_count = 0;
  if (cursor->fetched == cursor->rows.size()) return kSqlNoData;
  ++cursor->fetched;
  row_count = 1;
  return TQSuccess::Ok();
}

// Columns count from 1. Nothing is converted, so a type other than Text fails, as does a call
// before the first fetch. On failure neither buffer nor length is touched.
TQSuccess SQLHUBWrapper_CursorGetData(TQSqlDriverCursor* cursor, uint16_t column, SqlBufferType type, void* buffer,
                                      TQSqlLength capacity, TQSqlLength& length) {
  if (column != 1 || type != SqlBufferType::Text || cursor->fetched == 0) return TQSuccess::Failure();
  const std::string& word = cursor->rows[cursor->fetched - 1];
  // The capacity has to cover the terminating null as well: with 32 bytes a word of 31 characters
  // fits, and one of 32 fails instead of being cut short.
  if (static_cast<TQSqlLength>(word.size()) >= capacity) return TQSuccess::Failure();
  std::memcpy(buffer, word.c_str(), word.size() + 1);
  // Leaves out the null that was copied with the word, so "hello" writes 6 bytes and gives a
  // length of 5.
  length = static_cast<TQSqlLength>(word.size());
  return TQSuccess::Ok();
}
