/*
 * Edits and tests a connection through the driver its network layer belongs to. EditWithDriver and
 * TestWithDriver each build a DriverConnection for one operation, which obtains a layer and a
 * connection from the manager and gives both back when it goes out of scope. A driver that cannot
 * be reached leads to a warning and a failure.
 */
#include "driver_access.h"

#include "agentbus/bus.h"
#include "sqlhub/connection.h"
#include "sqlhub/manager_client.h"
#include "texts.h"

TQSqlManagerRequest::TQSqlManagerRequest() : TQBusObjectMessage(0, "STQ") {
  // If nobody answers the request, the object is cleared and GetManager returns null, which the
  // functions below check for.
  if (!TQBus_SendMessage(SetOpen())) SetObject(nullptr);
}

TQSqlManagerRequest::~TQSqlManagerRequest() { TQBus_SendMessage(SetRelease(GetObject())); }

TQSqlManagerClient* TQSqlManagerRequest::GetManager() const { return GetObjectAs<TQSqlManagerClient>(); }

namespace tq {

DriverConnection::DriverConnection(TQSqlManagerClient* manager, const TQConnectionFields& fields) : manager_(manager) {
  // The order matters, as the connection is obtained on the layer. The first failure ends the
  // chain and leaves the driver unusable.
  usable_ = manager && manager->GetNetworkLayer(layer_, fields.network_layer).IsSuccess() &&
            manager->GetConnection(connection_, fields.connect, layer_).IsSuccess();
}

DriverConnection::~DriverConnection() {
  // Released in the reverse order, the connection before the layer it was obtained on.
  if (connection_) manager_->ReleaseConnection(connection_);
  if (layer_) manager_->ReleaseNetworkLayer(layer_);
}

TQSuccess DriverConnection::SetUp(widgets::Window* parent, TQConnectionFields& fields, TQConnectionOptions options) {
  options.name = fields.name;
  options.rdbms = fields.rdbms;
  // A kind of zero counts as not set, and then the one in the caller's options stays.
  if (fields.kind != ConnectionKind{}) options.kind = fields.kind;

  // The driver fills these instead of the fields, so a set-up that does not succeed leaves the
  // fields unchanged.
  TQString connect;
  TQString parameters;
  const TQSuccess result = connection_->SetUp(parent, fields.connect, connect, fields.parameters, parameters, options);
  if (!result) return result;
  fields.connect = connect;
  fields.parameters = parameters;
  ReadInfo(fields);
  return result;
}

// What the driver does not answer stays as it was.
void DriverConnection::ReadInfo(TQConnectionFields& fields) {
  const auto read = [this](SqlInfo item, TQString& field) {
    if (TQString value; connection_->GetInfo(item, value).IsSuccess()) field = value;
  };
  TQString kind;
  read(SqlInfo::ConnectionName, fields.name);
  read(SqlInfo::RdbmsName, fields.rdbms);
  read(SqlInfo::ConnectionKind, kind);
  // The driver gives the kind as text, so "3" becomes kind 3. Text that is no number, or 0, keeps
  // the old kind.
  if (uint16_t number = 0; kind.GetNumber(number).IsSuccess() && number != 0) fields.kind = ConnectionKind{number};
}

TQSuccess DriverConnection::Test(widgets::Window* parent, const TQString& parameters) {
  // The parameters must be in place before the test connects.
  connection_->SetParam(parameters);
  return connection_->TestConnect(parent, SqlTestReport::Always);
}

TQSuccess EditWithDriver(TQSqlManagerClient* manager, widgets::Window* parent, TQConnectionFields& fields,
                         const TQConnectionOptions& options) {
  if (!manager) return TQSuccess::Failure();
  DriverConnection driver(manager, fields);
  if (driver.IsUsable()) {
    // The third state tells a set-up that did not succeed from a driver that could not be used,
    // which is a failure and has a warning.
    return driver.SetUp(parent, fields, options).IsSuccess() ? TQSuccess::Ok() : TQSuccess::ThirdState();
  }
  ShowWarning(parent, FormatText(Text::CannotEdit, fields.name, fields.network_layer));
  return TQSuccess::Failure();
}

TQSuccess TestWithDriver(TQSqlManagerClient* manager, widgets::Window* parent, const TQConnectionFields& fields) {
  // Without a manager or a network layer there is nothing to try, and the failure comes without a
  // warning.
  if (!manager || fields.network_layer.IsEmpty()) return TQSuccess::Failure();
  DriverConnection driver(manager, fields);
  if (driver.IsUsable()) return driver.Test(parent, fields.parameters);
  ShowWarning(parent, FormatText(Text::CannotTest, fields.name, fields.network_layer));
  return TQSuccess::Failure();
}

}  // namespace tq
