#pragma once

#include <cstdint>

#include "corekit/first.h"
#include "corekit/string.h"

class TQDirectory;
class TQListTQString;
class TQSqlConnection;
class TQSqlCursor;
class TQSqlNetworkLayer;
class TQSqlParameterFile;

// The SQL manager as its users see it: the result object of a request with command 5 to the agent "STQ". This class and
// the layers, connections and cursors that it hands out are pure interfaces, so a library that uses them names
// sqlhub_interface among its links, and not sqlhub.
//
// The manager owns all that it hands out. Give each thing back with its release operation, cursors before their
// connection and connections before their layer. Any thread may get and release.
class TQ_EXPORT TQSqlManagerClient : public TQFirst {
 public:
  // The layer with this name or alias, loaded on first use. A name that is not known leaves `layer` alone; a driver
  // that cannot be loaded gives null, and GetLastMessage the reason.
  virtual TQSuccess GetNetworkLayer(TQSqlNetworkLayer*& layer, TQString name) = 0;
  // An idle connection with exactly this login text, or a new one. Call Connect on either. When the driver refuses the
  // login text, that is the result, and the connection is handed out all the same: release whatever is not null.
  virtual TQSuccess GetConnection(TQSqlConnection*& connection, const TQString& login, TQSqlNetworkLayer* layer) = 0;
  // A cursor of the connection that nobody uses, or a new one. Call Open on either.
  virtual TQSuccess GetCursor(TQSqlCursor*& cursor, TQSqlConnection* connection) = 0;
  // The parameter file, which is read once and shared until its last release. Null when it cannot be read.
  virtual TQSuccess GetParameterFile(TQSqlParameterFile*& file, const TQString& rdbms, const TQString& layer) = 0;

  // These three fail for what the pool does not hold. A layer is unloaded by the release that leaves it without users
  // and connections; a connection is deleted, with its cursors, unless its idle time-out keeps it.
  virtual TQSuccess ReleaseNetworkLayer(TQSqlNetworkLayer* layer) = 0;
  virtual TQSuccess ReleaseConnection(TQSqlConnection* connection) = 0;
  // Does not close the cursor.
  virtual TQSuccess ReleaseCursor(TQSqlCursor* cursor) = 0;
  // The file goes back to the manager that it came from. Beware: the result is always a failure.
  virtual TQSuccess ReleaseParameterFile(TQSqlParameterFile* file) = 0;

  // Hands out, once, why this manager last failed to load a layer. The state is empty and the number 0.
  virtual TQSuccess GetLastMessage(TQString& state, TQString& text, int32_t& number) = 0;

  // What is installed, as the TQSqlProfile_ functions of the same names answer it.
  virtual TQSuccess GetNetworkLayers(TQListTQString& layers, uint16_t level_mask) = 0;
  virtual TQSuccess GetRdbmsNames(const TQString& layer, TQListTQString& names, uint16_t level_mask) = 0;
  virtual TQSuccess GetSqlExternalFile(const TQString& layer, const TQString& rdbms, TQDirectory& directory,
                                       TQString& file) = 0;
  virtual TQSuccess GetSqlSyntaxValue(const TQString& layer, const TQString& key, TQString& value) = 0;
  virtual TQSuccess GetDriverDescription(const TQString& layer, TQString& description) = 0;

  // Writes the entries of the default Oracle and Sybase drivers into the configuration.
  virtual TQSuccess WriteDefaultDrivers() = 0;

 protected:
  ~TQSqlManagerClient() override = default;
};
