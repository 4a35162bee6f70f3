/*
 * Answers the host's requests for layers, connections, cursors and parameter files. Requests for
 * these objects take the pool's lock, trace themselves or hand over to the pool, and check a
 * pointer from the host against what the pool holds before using it. Loading a driver may leave a
 * message, which has its own lock and can be fetched once with GetLastMessage. The remaining calls
 * go straight to the profile functions or to the writer of default entries. Hosts receive plain
 * pointers, while ownership stays with the pool or the parameter file cache.
 */
#include "sqlhub/manager.h"

#include "connection.h"
#include "cursor.h"
#include "default_drivers.h"
#include "notify_window.h"
#include "parameter_file_cache.h"
#include "pool.h"
#include "sqlprofile/connect_string.h"
#include "sqlprofile/drivers.h"
#include "widgetkit/feedback.h"

using tq::Connection;
using tq::NetworkLayer;
using tq::Pool;
using tq::Text;
using tq::TraceManagerLine;

namespace {

void TraceLogin(const TQString& login) {
  // Tests first, so that the login is masked only when the line will be written. The password
  // never reaches the trace unmasked by this path.
  if (!tq::kManagerTrace.IsOn() || !tq::IsDiagnosticMode()) return;
  TQString masked;
  TQSqlProfile_MaskPassword(login, masked);
  TraceManagerLine(Text::GetConnection, masked);
}

}  // namespace

TQSqlManager::TQSqlManager() : pool_(Pool::Join()), parameter_files_(std::make_unique<tq::ParameterFileCache>()) {}

TQSqlManager::~TQSqlManager() {
  // The window's click handler refers to the pool, and Leave may destroy the pool, so the window
  // has to go first.
  notify_window_.reset();
  Pool::Leave();
}

TQSuccess TQSqlManager::GetNetworkLayer(TQSqlNetworkLayer*& layer, TQString name) {
  const tq::widgets::BusyScope busy;
  const std::lock_guard lock(pool_);
  TraceManagerLine(Text::GetNetworkLayer, name);

  TQString resolved_name;
  // Layers are kept under their resolved names, so two names that resolve alike share one loaded
  // layer.
  if (!TQSqlProfile_ResolveLayer(name, resolved_name)) return TQSuccess::Failure();
  if (tq::IsDiagnosticMode() && !notify_window_) {
    tq::kManagerTrace.Trace(LoadText(Text::ManagerPrefix) + "Create notification window \n");
    notify_window_ = std::make_unique<TQSqlNotifyWindow>(pool_);
  }

  NetworkLayer* loaded = pool_.FindLayer(resolved_name);
  if (!loaded) loaded = LoadLayer(resolved_name);
  // Each successful call adds one user, which ReleaseNetworkLayer takes off again. Two calls for
  // the same layer need two releases before it can be unloaded.
  if (loaded) loaded->AddUser();
  layer = loaded;
  return TQSuccess::If(loaded != nullptr);
}

// Called with the pool's lock held. A layer that fails to load never enters the pool; it is
// destroyed on return, so its error text is copied out first.
NetworkLayer* TQSqlManager::LoadLayer(const TQString& name) {
  auto layer = std::make_unique<NetworkLayer>(name);
  if (layer->Load().IsSuccess()) return &pool_.Add(std::move(layer));

  // Taken inside the pool's lock. Code that needs both must keep this order, or two threads could
  // block each other.
  const std::lock_guard lock(message_guard_);
  TQString state;
  int32_t number = 0;
  layer->GetLastError(state, pending_message_, number);
  return nullptr;
}

TQSuccess TQSqlManager::GetConnection(TQSqlConnection*& connection, const TQString& login, TQSqlNetworkLayer* layer) {
  const tq::widgets::BusyScope busy;
  const std::lock_guard lock(pool_);
  TraceLogin(login);

  connection = nullptr;
  NetworkLayer* owner = pool_.Find(layer);
  if (!owner) return TQSuccess::Failure();
  // The first connection whose Take accepts the login is reused, and a new one is made only when
  // none does.
  for (const auto& pooled : owner->GetConnections()) {
    if (pooled->Take(login)) {
      connection = pooled.get();
      return TQSuccess::Ok();
    }
  }
  // The list stores unique_ptrs, so the pointer given to the host stays valid when the vector
  // grows.
  connection = owner->GetConnections().emplace_back(std::make_unique<Connection>(*owner)).get();
  return connection->SetLogin(login);
}

TQSuccess TQSqlManager::GetCursor(TQSqlCursor*& cursor, TQSqlConnection* connection) {
  const std::lock_guard lock(pool_);
  TraceManagerLine(Text::GetCursor);
  Connection* owner = pool_.Find(connection);
  // TakeCursor returns a reference, so null here means that the pool does not know the connection.
  cursor = owner ? &owner->TakeCursor() : nullptr;
  return TQSuccess::If(cursor != nullptr);
}

TQSuccess TQSqlManager::GetParameterFile(TQSqlParameterFile*& file, const TQString& rdbms, const TQString& layer) {
  const std::lock_guard lock(pool_);
  TraceManagerLine(Text::GetParameterFile);
  file = parameter_files_->Get(rdbms, layer);
  return TQSuccess::If(file != nullptr);
}

TQSuccess TQSqlManager::ReleaseNetworkLayer(TQSqlNetworkLayer* layer) {
  const std::lock_guard lock(pool_);
  TraceManagerLine(Text::ReleaseNetworkLayer);
  NetworkLayer* released = pool_.Find(layer);
  if (!released) return TQSuccess::Failure();
  released->RemoveUser();
  // The last user's release is not enough while connections remain in the layer or KeepLoaded was
  // called.
  if (released->MustBeUnloaded()) pool_.Unload(*released);
  return TQSuccess::Ok();
}

TQSuccess TQSqlManager::ReleaseConnection(TQSqlConnection* connection) {
  const std::lock_guard lock(pool_);
  TraceManagerLine(Text::ReleaseConnection);
  Connection* released = pool_.Find(connection);
  if (!released) return TQSuccess::Failure();
  released->Release();
  // The clean-up may delete the connection just released, so it must not be touched after this.
  pool_.CleanUp(Pool::Status::Quiet);
  return TQSuccess::Ok();
}

TQSuccess TQSqlManager::ReleaseCursor(TQSqlCursor* cursor) {
  const std::lock_guard lock(pool_);
  TraceManagerLine(Text::ReleaseCursor);
  if (!pool_.ReleaseCursor(cursor)) return TQSuccess::Failure();
  pool_.CleanUp(Pool::Status::Quiet);
  return TQSuccess::Ok();
}

TQSuccess TQSqlManager::ReleaseParameterFile(TQSqlParameterFile* file) {
  const std::lock_guard lock(pool_);
  parameter_files_->Release(file);
  return TQSuccess::Failure();  // always, and hosts know it
}

// Reading takes the message away: a second call without a new failure in between finds it empty
// and fails. Waiting for the pool is not needed, because the text has its own guard.
TQSuccess TQSqlManager::GetLastMessage(TQString& state, TQString& text, int32_t& number) {
  const std::lock_guard lock(message_guard_);
  if (pending_message_.IsEmpty()) return TQSuccess::Failure();
  state.Empty();
  text = std::exchange(pending_message_, {});
  number = 0;
  return TQSuccess::Ok();
}

// From here on the calls do not use the pool and take no lock of the manager.
TQSuccess TQSqlManager::GetNetworkLayers(TQListTQString& layers, uint16_t level_mask) {
  return TQSqlProfile_GetNetworkLayers(layers, level_mask);
}

TQSuccess TQSqlManager::GetRdbmsNames(const TQString& layer, TQListTQString& names, uint16_t level_mask) {
  return TQSqlProfile_GetRdbmsNames(layer, names, level_mask);
}

TQSuccess TQSqlManager::GetSqlExternalFile(const TQString& layer, const TQString& rdbms, TQDirectory& directory,
                                           TQString& file) {
  return TQSqlProfile_GetSqlExternalFile(layer, rdbms, directory, file);
}

TQSuccess TQSqlManager::GetSqlSyntaxValue(const TQString& layer, const TQString& key, TQString& value) {
  return TQSqlProfile_GetSqlSyntaxValue(layer, key, value);
}

TQSuccess TQSqlManager::GetDriverDescription(const TQString& layer, TQString& description) {
  return TQSqlProfile_GetDriverDescription(layer, description);
}

TQSuccess TQSqlManager::WriteDefaultDrivers() { return tq::WriteDefaultDrivers(); }
