/*
 * Connects to the database that a definition names and loads its list of procedures. Open builds
 * the link, connects, borrows a cursor and has ReadItems turn each catalogue row into an item. A
 * failure at any step gives null, and the link's destructor frees the items gathered so far.
 */
#include "procstore/link.h"

#include <array>

#include "repodefs/rdbms_connect.h"
#include "sqlhub/catalogue.h"

namespace {

// NULL reads as an empty text.
bool ReadText(TQSqlCursor& cursor, uint16_t column, TQString& text) {
  // A piece includes its NUL, so 600 characters arrive as 255, 255 and 90.
  constexpr size_t kPieceSize = 256;
  std::array<char, kPieceSize> piece;
  TQSuccess result;
  do {
    TQSqlLength length = 0;
    result = cursor.GetData(column, SqlBufferType::Text, piece.data(), piece.size(), length);
    if (TQSqlIsDone(result) && length > 0) text += piece.data();
  } while (TQSqlIsWarning(result));
  return result.IsSuccess();
}

bool ReadItem(TQSqlCursor& cursor, TQProcedureItem& item) {
  TQString catalogue, schema, name, remarks;
  // Ascending column order matters: not every database lets GetData go back to an earlier column.
  if (!ReadText(cursor, SqlProcedureField::Catalogue, catalogue) ||
      !ReadText(cursor, SqlProcedureField::Schema, schema) || !ReadText(cursor, SqlProcedureField::Procedure, name) ||
      !ReadText(cursor, SqlProcedureField::Remarks, remarks)) {
    return false;
  }
  item.SetCatalogue(catalogue);
  item.SetSchema(schema);
  item.SetName(name);
  item.SetRemarks(remarks);
  // "hr" and "raise" give "hr.raise"; without a schema it is just "raise".
  item.SetFullName(schema.IsEmpty() ? name : schema + "." + name);
  return true;
}

bool ReadItems(TQSqlCursor& cursor, TQListLPTQFirst& items) {
  if (!TQSqlIsDone(cursor.Open()) || !TQSqlIsDone(cursor.ExecProcedures("", "", ""))) return false;
  TQSuccess fetched;
  for (uint32_t count = 0; TQSqlIsDone(fetched = cursor.Fetch(count));) {
    auto item = std::make_unique<TQProcedureItem>();
    if (!ReadItem(cursor, *item)) return false;
    // The list holds bare pointers, which ~TQProcedureLink deletes.
    items.AddTail(item.release());
  }
  // Only running out of rows counts as success; a failed fetch also ends the loop.
  return fetched.IsThirdState();
}

}  // namespace

std::unique_ptr<TQProcedureLink> TQProcedureLink::Open(const TQRdbmsConnect& definition) {
  std::unique_ptr<TQProcedureLink> link(new TQProcedureLink(definition));
  if (!link->connection_.IsUsable() || !link->connection_.Connect(definition.GetParameters())) return nullptr;
  // Declared after the link, so that it is closed and released before the connection.
  const auto cursor = link->connection_.BorrowCursor();
  if (!cursor || !ReadItems(*cursor, link->procedures_)) return nullptr;
  return link;
}

TQProcedureLink::TQProcedureLink(const TQRdbmsConnect& definition)
    : connection_(sql_.GetManager(), definition.GetNetworkLayer(), definition.GetConnect()) {}

TQProcedureLink::~TQProcedureLink() {
  for (const TQFirst* item : procedures_) delete item;
}
