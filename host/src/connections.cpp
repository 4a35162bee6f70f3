#include "connections.h"

#include "agentbus/bus.h"
#include "application.h"
#include "command_error.h"
#include "linkdialogs/connect_entry.h"
#include "linkdialogs/connection_list.h"
#include "linkdialogs/dac_client.h"
#include "sqlhub/borrowed_connection.h"
#include "sqlhub/manager_request.h"
#include "text.h"

namespace tq::host {
namespace {

constexpr char kNetworkLayer[] = "ODBC";

bool IsConnectString(const TQString& text) { return text.Find('=') != TQString::kNotFound; }

// The driver tells from the connect string alone, without reaching the database.
TQString FindRdbms(const TQString& connect_string) {
  const TQSqlManagerRequest sql(Application::GetClient());
  if (!sql.GetManager()) throw CommandError("there is no SQL manager");
  const TQBorrowedConnection connection(sql.GetManager(), kNetworkLayer, connect_string);
  if (!connection.HasLayer()) throw CommandError("cannot load the ODBC driver");
  TQString rdbms;
  if (connection.IsUsable()) connection->GetInfo(SqlInfo::RdbmsName, rdbms);
  return rdbms;
}

// Other processes cannot change the stored connections while this lives.
class StoredConnections : public TQConnectionList {
 public:
  StoredConnections() : TQConnectionList(Application::GetClient()) {
    if (!Open()) throw CommandError("cannot open the stored connections");
  }

  // Null when there is none.
  TQConnectEntry* FindByName(const TQString& name, ConnectionKind kind) {
    for (TQFirst* object : GetEntries()) {
      auto* entry = static_cast<TQConnectEntry*>(object);
      if (entry->GetKind() == kind && entry->GetLogName() == name) return entry;
    }
    return nullptr;
  }
};

}  // namespace

TQRdbmsConnect MakeConnection(const TQString& connect_string) {
  TQRdbmsConnect connection;
  connection.SetNetworkLayer(kNetworkLayer);
  connection.SetConnect(connect_string);
  return connection;
}

TQRdbmsConnect FindConnection(const TQString& text) {
  if (IsConnectString(text)) return MakeConnection(text);
  StoredConnections stored;
  for (const ConnectionKind kind : {ConnectionKind::Personal, ConnectionKind::Shared}) {
    if (const TQConnectEntry* entry = stored.FindByName(text, kind)) return *entry;
  }
  throw CommandError("there is no connection " + Quote(text) + "; store one with tqhost connect");
}

void StoreConnection(const TQString& name, const TQString& connect_string) {
  if (IsConnectString(name)) throw CommandError("a connection's name cannot have an \"=\" in it");
  if (!IsConnectString(connect_string)) throw CommandError("a connect string looks like DATABASE=/home/ann/sales.db");
  TQRdbmsConnect connection = MakeConnection(connect_string);
  connection.SetLogName(CheckName(name));
  connection.SetRdbms(FindRdbms(connect_string));

  StoredConnections stored;
  TQSuccess result;
  if (TQConnectEntry* entry = stored.FindByName(name, ConnectionKind::Personal)) {
    connection.SetId(entry->GetId());
    static_cast<TQRdbmsConnect&>(*entry) = connection;
    entry->SetState(ConnectionState::Modified);
    result = stored.Save();
  } else {
    uint32_t id = 0;
    result = stored.Add(connection, ConnectionKind::Personal, id);
  }
  if (!result) throw CommandError("cannot store " + Quote(name), "the personal connections are in use, or damaged");
}

void ShowConnectionList() {
  TQDacMessage request(Application::GetClient());
  Send(request.SetCreate(), "there is no connection server");
  auto* server = request.GetObjectAs<TQDacClient>();
  // Without entries of the caller's, the dialog opens the stores, saves them on OK, and reports its own failures.
  server->SelectConnection(/*parent=*/nullptr, /*selection=*/nullptr, /*link=*/nullptr, /*entries=*/nullptr);
  TQBus_SendMessage(request.SetRelease(server));
}

}  // namespace tq::host
