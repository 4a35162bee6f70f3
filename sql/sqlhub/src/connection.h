#pragma once

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "entry_points.h"
#include "sqlhub/connection.h"
#include "sqlhub/cursor.h"
#include "tracing.h"

namespace tq {

class Cursor;
class NetworkLayer;

// A connection has two states: the logical one that its user sees, and the real one of the driver's connection, which
// an idle time-out lets outlast it.
//
// A cleanup pass on any thread may disconnect a connection that somebody still holds. So every call into the driver,
// the cursors' included, is made under the connection's guard, and the pass leaves a connection alone while that is
// taken. The guard is recursive because a driver may call its owner.
class Connection final : public TQSqlConnection {
 public:
  using Lock = std::unique_lock<std::recursive_mutex>;

  // In use from the start.
  explicit Connection(const NetworkLayer& layer);
  ~Connection() override;

  TQSuccess Connect() override;
  TQSuccess Disconnect() override;
  TQSuccess FillVarServer(TQSqlVariableSink& variables) override;
  TQSuccess Transaction(SqlTransactionEnd end) override;
  TQSuccess TestConnect(tq::widgets::Window* parent, SqlTestReport report) override;
  TQSuccess GetError(TQString& state, TQString& text, int32_t& number) override;
  using TQSqlConnection::Save;
  TQSuccess Save(TQOutArchive* archive) override;
  TQSuccess Load(TQInArchive* archive) override;
  TQSuccess SetUp(tq::widgets::Window* parent, const TQString& login, TQString& new_login, const TQString& parameters,
                  TQString& new_parameters, const TQConnectionOptions& options) override;
  TQSuccess SetLogin(const TQString& login) override;
  TQSuccess GetLogin(TQString& login) override;
  TQSuccess SetParam(const TQString& parameters) override;
  TQSuccess GetParam(TQString& parameters) override;
  TQSuccess GetInfo(SqlInfo item, TQString& value) override;
  TQSuccess SetOption2(SqlConnectionTextOption option, const TQString& value) override;
  TQSuccess SetOption1(SqlConnectionOption option, intptr_t value) override;
  TQSuccess GetOption2(SqlConnectionTextOption option, TQString& value) override;
  TQSuccess GetOption1(SqlConnectionOption option, intptr_t& value) override;
  TQSuccess QuoteValue(TQString& value) override;
  TQSuccess DisconnectDriver() override;
  int32_t GetIdleTimeOut() const override { return idle_minutes_; }
  void SetIdleTimeOut(int32_t minutes) override { idle_minutes_ = minutes; }

  // For the cursors.

  Lock Guard() { return Lock(guard_); }
  const EntryPoints& GetDriver() const { return driver_; }
  TQSqlDriverConnection* GetHandle() const { return handle_; }
  const ConnectionTrace& GetTrace() const { return trace_; }
  bool IsConnected() const { return connected_; }

  // For the pool, under its lock.

  Lock TryGuard() { return Lock(guard_, std::try_to_lock); }
  bool IsReallyConnected() const { return really_connected_; }
  bool IsInUse() const { return in_use_; }
  // Takes the connection into use if it is idle and has this login text.
  bool Take(const TQString& login);
  void Release();
  // An idle cursor, or a new one.
  Cursor& TakeCursor();
  // False when the cursor is not this connection's.
  bool ReleaseCursor(const TQSqlCursor* cursor);

  // These two need the guard as well.
  bool MustBeDisconnected() const { return !connected_ && really_connected_ && HasTimedOut(); }
  bool MustBeDeleted() const { return !in_use_ && (!really_connected_ || HasTimedOut()); }

  void Trace(const char* message, TraceLevel level = TraceLevel::Results) const;

 private:
  TQSuccess Call(auto* entry_point, auto&... arguments) {
    const Lock lock = Guard();
    return CallDriver(entry_point, GetHandle(), arguments...);
  }

  void CreateHandle();
  TQSuccess ConnectDriver();
  bool HasTimedOut() const;
  void StampUse();
  std::string CollectErrors();
  void Trace(Text text, TraceLevel level = TraceLevel::Entries) const;

  const EntryPoints& driver_;
  TQSqlDriverLayer* const layer_handle_;
  ConnectionTrace trace_;
  std::recursive_mutex guard_;
  std::vector<std::unique_ptr<Cursor>> cursors_;
  bool must_reconnect_ = false;

  // Trace lines and the status report read these without the guard.
  std::atomic<TQSqlDriverConnection*> handle_ = nullptr;
  std::atomic<bool> in_use_ = true;
  std::atomic<bool> connected_ = false;
  std::atomic<bool> really_connected_ = false;

  std::atomic<int32_t> idle_minutes_ = 0;
  std::chrono::system_clock::time_point last_use_;
};

}  // namespace tq
