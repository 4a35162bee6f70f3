#include "driver_access.h"

#include "texts.h"

namespace tq {
namespace {

// What the driver does not answer stays as it was.
void ReadInfo(TQSqlConnection& connection, TQConnectionFields& fields) {
  const auto read = [&](SqlInfo item, TQString& field) {
    if (TQString value; connection.GetInfo(item, value).IsSuccess()) field = value;
  };
  TQString kind;
  read(SqlInfo::ConnectionName, fields.name);
  read(SqlInfo::RdbmsName, fields.rdbms);
  read(SqlInfo::ConnectionKind, kind);
  if (uint16_t number = 0; kind.GetNumber(number).IsSuccess() && number != 0) fields.kind = ConnectionKind{number};
}

}  // namespace

TQBorrowedConnection BorrowConnection(TQSqlManagerClient* manager, const TQConnectionFields& fields) {
  return {manager, fields.network_layer, fields.connect};
}

TQSuccess RunSetUp(TQSqlConnection& connection, widgets::Window* parent, TQConnectionFields& fields,
                   TQConnectionOptions options) {
  options.name = fields.name;
  options.rdbms = fields.rdbms;
  if (fields.kind != ConnectionKind{}) options.kind = fields.kind;

  TQString connect;
  TQString parameters;
  const TQSuccess result = connection.SetUp(parent, fields.connect, connect, fields.parameters, parameters, options);
  if (!result) return result;
  fields.connect = connect;
  fields.parameters = parameters;
  ReadInfo(connection, fields);
  return result;
}

TQSuccess EditWithDriver(TQSqlManagerClient* manager, widgets::Window* parent, TQConnectionFields& fields,
                         const TQConnectionOptions& options) {
  if (!manager) return TQSuccess::Failure();
  const TQBorrowedConnection connection = BorrowConnection(manager, fields);
  if (!connection.IsUsable()) {
    ShowWarning(parent, FormatText(Text::CannotEdit, fields.name, fields.network_layer));
    return TQSuccess::Failure();
  }
  return RunSetUp(*connection.Get(), parent, fields, options).IsSuccess() ? TQSuccess::Ok() : TQSuccess::ThirdState();
}

TQSuccess TestWithDriver(TQSqlManagerClient* manager, widgets::Window* parent, const TQConnectionFields& fields) {
  if (!manager || fields.network_layer.IsEmpty()) return TQSuccess::Failure();
  const TQBorrowedConnection connection = BorrowConnection(manager, fields);
  if (!connection.IsUsable()) {
    ShowWarning(parent, FormatText(Text::CannotTest, fields.name, fields.network_layer));
    return TQSuccess::Failure();
  }
  connection->SetParam(fields.parameters);
  return connection->TestConnect(parent, SqlTestReport::Always);
}

}  // namespace tq
