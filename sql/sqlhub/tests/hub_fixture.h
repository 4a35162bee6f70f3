/*
 * Builds the surroundings that the manager and pool tests share: settings, clock, event loop,
 * configuration and one manager. The helpers take handles from that manager and clear the driver's
 * record, so a test then sees just the calls of the step it checks through Calls. Time moves
 * through Pass alone, which is what makes the idle timer predictable.
 */
#pragma once

#include <gmock/gmock.h>

#include <chrono>
#include <optional>

#include "cfgregistry/configuration.h"
#include "sqlhub/connection.h"
#include "sqlhub/cursor.h"
#include "sqlhub/manager.h"
#include "sqlhub/network_layer.h"
#include "support/fake_clock.h"
#include "support/fake_event_loop.h"
#include "support/recording_driver.h"
#include "support/started_base.h"
#include "utilkit/timer_manager.h"

namespace tq::test {

// A manager over the recording driver, in a process whose time stands still.
class HubFixture : public testing::Test {
 protected:
  HubFixture() {
    // The configuration and the timer manager have to be there before the first manager is made.
    EXPECT_TRUE(ConfigurationInitialisations(StartedBase::kApplication).IsSuccess()) << ConfigurationLastError();
    TQCreateTimerManager();
    manager_.emplace();
  }

  ~HubFixture() override {
    // Undone in the reverse order of the constructor. A test may have reset the manager already,
    // and a second reset does nothing.
    manager_.reset();
    TQDestroyTimerManager();
    ConfigurationRelease();
  }

  // Each of these leaves no calls in the driver's record.

  TQSqlNetworkLayer* GetLayer(const char* name = RecordingDriver::kLayer) {
    TQSqlNetworkLayer* layer = nullptr;
    Prepare(manager_->GetNetworkLayer(layer, name));
    return layer;
  }

  TQSqlConnection* GetConnection(const char* login = "ann", const char* layer = RecordingDriver::kLayer) {
    TQSqlConnection* connection = nullptr;
    // Takes a further use of the layer each time, on top of any the test has taken itself.
    Prepare(manager_->GetConnection(connection, login, GetLayer(layer)));
    return connection;
  }

  TQSqlConnection* Connect(int32_t idle_minutes = 0, const char* login = "ann") {
    TQSqlConnection* connection = GetConnection(login);
    connection->SetIdleTimeOut(idle_minutes);
    Prepare(connection->Connect());
    return connection;
  }

  TQSqlCursor* GetCursor(TQSqlConnection* connection) {
    TQSqlCursor* cursor = nullptr;
    Prepare(manager_->GetCursor(cursor, connection));
    return cursor;
  }

  TQSqlCursor* OpenCursor(TQSqlConnection* connection) {
    TQSqlCursor* cursor = GetCursor(connection);
    Prepare(cursor->Open());
    return cursor;
  }

  // A failure is noted but does not stop the test, so the helpers still return their pointer.
  void Prepare(TQSuccess result) {
    EXPECT_TRUE(result.IsSuccess());
    driver_.TakeCalls();
  }

  // What the driver saw of an operation, and whether that failed.
  std::string Calls(TQSuccess result) { return driver_.TakeCalls() + (result.IsSuccess() ? "" : " -> failed"); }

  void Pass(std::chrono::minutes time) {
    // The clock goes first, so that timers run by the loop already read the new time.
    clock_.Advance(time);
    loop_.Advance(time);
  }

  // Declared first, so the settings are written before base_ is made and the recorder goes last.
  RecordingDriver driver_{
      "[Configuration.SQLHUB.'Access Drivers']\n"
      "Missing = {'Dll Name' = 'nowhere.dll'}\n"
      "Incomplete = {'Dll Name' = 'utilkit'}\n"
      "Nameless = {}\n"};
  FakeClock clock_{std::chrono::year(2024) / 3 / 5, std::chrono::hours(7)};
  FakeEventLoop loop_;
  StartedBase base_;
  std::optional<TQSqlManager> manager_;
};

}  // namespace tq::test
