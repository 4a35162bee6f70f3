// examples/driver/words.cpp
#include <agentbus/application.h>
#include <corekit/list.h>
#include <sqlhub/connection.h>
#include <sqlhub/cursor.h>
#include <sqlhub/manager_request.h>

#include <iostream>

// Lists the databases that the layer serves, and prints the rows of one statement.
bool PrintWords(TQSqlManagerClient& manager, TQSqlCursor& cursor) {
  TQListTQString databases;
  if (!manager.GetRdbmsNames("Words", databases, /*level_mask=*/0)) return false;
  for (const TQString& database : databases) std::cout << "Words serves " << database.View() << '\n';

  if (!cursor.Open() || !cursor.ExecDirect("SELECT hello from a driver")) return false;
  for (uint32_t row_count = 0; cursor.Fetch(row_count).IsSuccess() && row_count == 1;) {
    char word[32];
    TQSqlLength length = 0;
    if (!cursor.GetData(1, SqlBufferType::Text, word, sizeof word, length)) return false;
    std::cout << word << '\n';
  }
  return cursor.Close().IsSuccess();
}

// Connects through the layer, and gives back what it had before it returns.
bool Query(TQSqlManagerClient& manager) {
  TQSqlNetworkLayer* layer = nullptr;
  TQSqlConnection* connection = nullptr;
  TQSqlCursor* cursor = nullptr;
  bool printed = false;
  if (!manager.GetNetworkLayer(layer, "Words").IsSuccess()) {
    TQString state, reason;
    int32_t number = 0;
    if (manager.GetLastMessage(state, reason, number).IsSuccess() && !reason.IsEmpty()) {
      std::cerr << reason.View() << '\n';
    } else {
      // The layer's name comes from the plug-in's drop-in.
      std::cerr << "There is no driver Words: TQ_PLUGIN_PATH should list the prefix that wordsdriver is installed in\n";
    }
  } else if (manager.GetConnection(connection, "anyone", layer).IsSuccess() && connection->Connect().IsSuccess() &&
             manager.GetCursor(cursor, connection).IsSuccess()) {
    printed = PrintWords(manager, *cursor);
  }
  if (cursor) manager.ReleaseCursor(cursor);
  if (connection) manager.ReleaseConnection(connection);
  if (layer) manager.ReleaseNetworkLayer(layer);
  return printed;
}

int main() {
  TQBusClient* client = TQBus_StartApplication(/*application_number=*/1, /*start_bus=*/true);
  if (!client) return 1;

  bool printed = false;
  {
    // The manager goes back to the "STQ" agent at the end of this block, before the bus stops.
    const TQSqlManagerRequest sql(client);
    if (TQSqlManagerClient* manager = sql.GetManager()) printed = Query(*manager);
  }

  TQBus_StopApplication(client);
  return printed ? 0 : 1;
}
