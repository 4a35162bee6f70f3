#pragma once

#include <optional>

#include "corekit/string.h"
#include "sqlhub/connection_options.h"

namespace tq::widgets {
class Window;
}

namespace tq::odbc {

// What a user decides about a connection.
struct Definition {
  TQString name;
  TQString rdbms;
  ConnectionKind kind = ConnectionKind::Personal;
  TQString login;
  TQString parameters;
};

// Nothing unless the user confirms. Items of the login text that the dialog has no field for are kept.
std::optional<Definition> RunSetupDialog(widgets::Window* parent, const TQString& layer, const TQString& login,
                                         const TQString& parameters, const TQConnectionOptions& options);

}  // namespace tq::odbc
