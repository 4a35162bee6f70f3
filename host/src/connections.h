#pragma once

#include "repodefs/rdbms_connect.h"

// Connections to databases. The stored ones need a Session.

namespace tq::host {

// A connection without a name, through ODBC.
TQRdbmsConnect MakeConnection(const TQString& connect_string);

// A text with an "=" in it is a connect string, and any other the name of a stored connection.
TQRdbmsConnect FindConnection(const TQString& text);

// SQLite makes an empty database of a file that is not there, so a mistyped name would connect, and then know none of
// the tables asked for. This refuses a connection to such a file, naming it, or the folder that is missing.
void RefuseMissingDatabaseFile(const TQRdbmsConnect& connection);

// As a personal connection, in place of any that has the name. It is not tried out.
void StoreConnection(const TQString& name, const TQString& connect_string);

// Returns when the user closes the list.
void ShowConnectionList();

}  // namespace tq::host
