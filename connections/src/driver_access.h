#pragma once

#include "agentbus/message.h"
#include "linkdialogs/connection_fields.h"
#include "widgetkit/window.h"

class TQSqlConnection;
class TQSqlManagerClient;
class TQSqlNetworkLayer;

// Has the SQL manager from the "STQ" agent for as long as it lives.
class TQSqlManagerRequest final : public TQBusObjectMessage {
 public:
  TQSqlManagerRequest();
  TQSqlManagerRequest(const TQSqlManagerRequest&) = delete;
  TQSqlManagerRequest& operator=(const TQSqlManagerRequest&) = delete;
  ~TQSqlManagerRequest() override;

  // Null when the agent has not handed it out.
  TQSqlManagerClient* GetManager() const;
};

namespace tq {

// Borrows a network layer, and a connection that is not connected, for the fields' driver and connect string.
class DriverConnection {
 public:
  // The manager may be null.
  DriverConnection(TQSqlManagerClient* manager, const TQConnectionFields& fields);
  DriverConnection(const DriverConnection&) = delete;
  DriverConnection& operator=(const DriverConnection&) = delete;
  ~DriverConnection();

  // The other operations need this to be true.
  bool IsUsable() const { return usable_; }

  // Runs the driver's set-up dialog. The fields change only when the user confirms.
  TQSuccess SetUp(widgets::Window* parent, TQConnectionFields& fields, TQConnectionOptions options);
  TQSuccess Test(widgets::Window* parent, const TQString& parameters);

 private:
  void ReadInfo(TQConnectionFields& fields);

  TQSqlManagerClient* manager_;
  TQSqlNetworkLayer* layer_ = nullptr;
  TQSqlConnection* connection_ = nullptr;
  bool usable_ = false;
};

// These two fail without a manager, and tell the user when the driver is not usable.

// The third state when the user cancels.
TQSuccess EditWithDriver(TQSqlManagerClient* manager, widgets::Window* parent, TQConnectionFields& fields,
                         const TQConnectionOptions& options);
TQSuccess TestWithDriver(TQSqlManagerClient* manager, widgets::Window* parent, const TQConnectionFields& fields);

}  // namespace tq
