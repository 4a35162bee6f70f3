#pragma once

#include "linkdialogs/connection_fields.h"
#include "sqlhub/borrowed_connection.h"
#include "widgetkit/window.h"

namespace tq {

// For the fields' driver and connect string. The manager may be null.
TQBorrowedConnection BorrowConnection(TQSqlManagerClient* manager, const TQConnectionFields& fields);

// Runs the driver's set-up dialog. The fields change only when the user confirms.
TQSuccess RunSetUp(TQSqlConnection& connection, widgets::Window* parent, TQConnectionFields& fields,
                   TQConnectionOptions options);

// These two fail without a manager, and tell the user when the driver is not usable.

// The third state when the user cancels.
TQSuccess EditWithDriver(TQSqlManagerClient* manager, widgets::Window* parent, TQConnectionFields& fields,
                         const TQConnectionOptions& options);
TQSuccess TestWithDriver(TQSqlManagerClient* manager, widgets::Window* parent, const TQConnectionFields& fields);

}  // namespace tq
