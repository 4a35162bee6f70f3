/*
 * Opens a database connection through the manager that answers to "STQ" on the bus, and reads the
 * procedures in its catalogue. Open creates the link first and then has it connect and read. If
 * either step fails the link is destroyed, and its destructor gives back whatever had been
 * obtained by then.
 */
#include "procstore/link.h"

#include <array>

#include "agentbus/bus.h"
#include "repodefs/rdbms_connect.h"
#include "sqlhub/catalogue.h"
#include "sqlhub/connection.h"
#include "sqlhub/cursor.h"
#include "sqlhub/manager_client.h"

namespace {

// NULL reads as an empty text.
bool ReadText(TQSqlCursor& cursor, uint16_t column, TQString& text) {
  constexpr size_t kPieceSize = 256;
  std::array<char, kPieceSize> piece;
  TQSuccess result;
  // A warning means that more of the text is left, so the next call fetches the next piece. A
  // piece ends with a zero, which leaves room for 255 characters: a text of 600 arrives as 255,
  // 255 and 90.
  do {
    TQSqlLength length = 0;
    result = cursor.GetData(column, SqlBufferType::Text, piece.data(), piece.size(), length);
    if (TQSqlIsDone(result) && length > 0) text += piece.data();
  } while (TQSqlIsWarning(result));
  return result.IsSuccess();
}

bool ReadItem(TQSqlCursor& cursor, TQProcedureItem& item) {
  TQString catalogue, schema, name, remarks;
  if (!ReadText(cursor, SqlProcedureField::Catalogue, catalogue) ||
      !ReadText(cursor, SqlProcedureField::Schema, schema) || !ReadText(cursor, SqlProcedureField::Procedure, name) ||
      !ReadText(cursor, SqlProcedureField::Remarks, remarks)) {
    return false;
  }
  item.SetCatalogue(catalogue);
  item.SetSchema(schema);
  item.SetName(name);
  item.SetRemarks(remarks);
  // Schema "HR" and name "RAISE" give "HR.RAISE"; without a schema the name stands alone, with no
  // leading dot.
  item.SetFullName(schema.IsEmpty() ? name : schema + "." + name);
  return true;
}

bool ReadItems(TQSqlCursor& cursor, TQListLPTQFirst& items) {
  if (!TQSqlIsDone(cursor.ExecProcedures("", "", ""))) return false;
  TQSuccess fetched;
  for (uint32_t count = 0; TQSqlIsDone(fetched = cursor.Fetch(count));) {
    auto item = std::make_unique<TQProcedureItem>();
    if (!ReadItem(cursor, *item)) return false;
    // The list holds plain pointers, so from here the link's destructor has to delete the item.
    // One that could not be read is still freed by its unique_ptr.
    items.AddTail(item.release());
  }
  // Any fetch that is not done ends the loop. The third state marks the end of the rows; another
  // result is an error, and a partial list then counts as a failure.
  return fetched.IsThirdState();
}

}  // namespace

std::unique_ptr<TQProcedureLink> TQProcedureLink::Open(const TQRdbmsConnect& definition) {
  TQBusObjectMessage request(0, "STQ");
  auto* manager =
      TQBus_SendMessage(request.SetOpen()).IsSuccess() ? request.GetObjectAs<TQSqlManagerClient>() : nullptr;
  if (!manager) return nullptr;
  std::unique_ptr<TQProcedureLink> link(new TQProcedureLink(*manager));
  if (!link->Connect(definition) || !link->ReadCatalogue()) return nullptr;
  return link;
}

TQProcedureLink::~TQProcedureLink() {
  for (const TQFirst* item : procedures_) delete item;
  // Also runs after a Connect that failed halfway, hence the checks. The connection was obtained
  // with the layer, so it goes back first.
  if (connection_) {
    connection_->Disconnect();
    manager_.ReleaseConnection(connection_);
  }
  if (layer_) manager_.ReleaseNetworkLayer(layer_);
}

bool TQProcedureLink::Connect(const TQRdbmsConnect& definition) {
  if (!manager_.GetNetworkLayer(layer_, definition.GetNetworkLayer()) ||
      !manager_.GetConnection(connection_, definition.GetConnect(), layer_)) {
    return false;
  }
  // A driver that has no settings of its own need not be able to take any.
  if (!connection_->SetParam(definition.GetParameters()) && !definition.GetParameters().IsEmpty()) return false;
  return TQSqlIsDone(connection_->Connect());
}

bool TQProcedureLink::ReadCatalogue() {
  TQSqlCursor* cursor = nullptr;
  if (!manager_.GetCursor(cursor, connection_)) return false;
  const bool read = TQSqlIsDone(cursor->Open()) && ReadItems(*cursor, procedures_);
  // Reached whether or not the reading worked, so that the cursor goes back before the connection
  // does.
  cursor->Close();
  manager_.ReleaseCursor(cursor);
  return read;
}
