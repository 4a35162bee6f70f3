/*
 * Keeps the process's layers and connections and clears away the idle ones. Managers join and
 * leave under a lock of their own, which decides when the pool is created and destroyed. Clean-up
 * runs from the managers' release calls and from the timer, and passes each connection through
 * Tidy, which disconnects it and says whether to delete it. Apart from Join, Leave and the timer's
 * own attempt to lock, the functions rely on the caller holding the pool's lock.
 */
#include "pool.h"

#include <algorithm>
#include <mutex>

#include "connection.h"
#include "corekit/process_slot.h"
#include "os/environment.h"
#include "widgetkit/feedback.h"

namespace tq {
namespace {

// Separate from the pool's lock, since the pool need not exist yet when a manager joins.
std::mutex membership_guard;
int32_t manager_count = 0;
TQProcessSlot<Pool> process_pool;

// Answers whether the connection is to be deleted.
bool Tidy(Connection& connection, Pool::Status status) {
  const Connection::Lock lock = connection.TryGuard();
  if (!lock) return false;  // another thread is at work on it

  connection.Trace("InCleanUp");
  if (connection.MustBeDisconnected()) {
    const bool shown = status == Pool::Status::Shown;
    if (shown) widgets::ShowStatusText(LoadWindowText(Text::Disconnecting));
    connection.DisconnectDriver();
    if (shown) widgets::ShowStatusText("");
  }
  connection.Trace("InCleanUp : After MustBeDisconnected");
  // Asked after the disconnection, so one visit can both disconnect and delete. The guard is
  // released on return, before the caller destroys the connection.
  if (!connection.MustBeDeleted()) return false;
  connection.Trace("InCleanUp : Before delete");
  return true;
}

std::string DescribeLayer(const NetworkLayer& layer) {
  std::string report = std::string(layer.GetName().View()) + "\r\n";
  TQString line;
  uint32_t idle_count = 0;
  for (const auto& connection : layer.GetConnections()) {
    // A connection closed by its user but still open in the driver shows Connect State = 0 and
    // Real State = 1. With three connections, two of them not in use, the last line says "3
    // connections (2 in the pool)".
    line.Sprintf("   Connect State = %u (Real State = %u) Used State = %u\r\n", uint32_t{connection->IsConnected()},
                 uint32_t{connection->IsReallyConnected()}, uint32_t{connection->IsInUse()});
    report += line.View();
    if (!connection->IsInUse()) ++idle_count;
  }
  line.Sprintf("          :%u connections (%u in the pool)\r\n", static_cast<uint32_t>(layer.GetConnections().size()),
               idle_count);
  return report.append(line.View());
}

}  // namespace

void TQSqlCleanupTimer::Expired() {
  TraceManagerLine(Text::CleanupTimer);
  // Does not wait: when the pool is busy, this round is skipped and nothing is cleaned up.
  if (const std::unique_lock lock{pool_, std::try_to_lock}) pool_.CleanUp(Pool::Status::Shown);
}

Pool& Pool::Join() {
  const std::lock_guard lock(membership_guard);
  if (manager_count++ == 0) process_pool.Reset(std::make_unique<Pool>());
  return *process_pool.Get();
}

void Pool::Leave() {
  const std::lock_guard lock(membership_guard);
  // The pool is destroyed under the guard, so no manager can join and create another one
  // meanwhile.
  if (--manager_count == 0) process_pool.Reset();
}

Pool::Pool() : texts_(os::StringTable::Load(os::GetLibraryFolder() + "/language/sqlhub.strings")) {
  // One unit makes the semaphore work as a mutex. It must exist before the timer starts, because
  // Expired tries to take it.
  lock_.Create(1);
  timer_.Start();
}

NetworkLayer* Pool::FindLayer(const TQString& name) const {
  const auto found = std::ranges::find(layers_, name, &NetworkLayer::GetName);
  return found == layers_.end() ? nullptr : found->get();
}

NetworkLayer* Pool::Find(const TQSqlNetworkLayer* layer) const {
  // Compares addresses only, so a stale pointer from a host is merely not found.
  const auto found = std::ranges::find(layers_, layer, &std::unique_ptr<NetworkLayer>::get);
  return found == layers_.end() ? nullptr : found->get();
}

Connection* Pool::FindConnection(auto matches) const {
  for (const auto& layer : layers_) {
    for (const auto& connection : layer->GetConnections()) {
      if (matches(*connection)) return connection.get();
    }
  }
  return nullptr;
}

Connection* Pool::Find(const TQSqlConnection* connection) const {
  return FindConnection([&](const Connection& candidate) { return &candidate == connection; });
}

bool Pool::ReleaseCursor(const TQSqlCursor* cursor) const {
  // The search does the work itself: each connection is asked to release the cursor, until one of
  // them answers that it did.
  return FindConnection([&](Connection& candidate) { return candidate.ReleaseCursor(cursor); }) != nullptr;
}

void Pool::Unload(NetworkLayer& layer) {
  // Comes first, while the driver's handle still exists. The erase then destroys the layer, and
  // the reference is dead afterwards.
  layer.Free();
  std::erase_if(layers_, [unloaded = &layer](const auto& candidate) { return candidate.get() == unloaded; });
}

// After each deletion the layer's connections are gone through again from the first, which the trace shows.
void Pool::CleanUp(Status status) {
  for (const auto& layer : layers_) {
    NetworkLayer::Connections& connections = layer->GetConnections();
    for (auto at = connections.begin(); at != connections.end();) {
      if (!Tidy(**at, status)) {
        ++at;
        continue;
      }
      connections.erase(at);
      // Erasing invalidates the iterator. With connections A, B and C, of which only B is due,
      // Tidy sees A, B, A and C.
      at = connections.begin();
    }
  }
}

std::string Pool::Describe() const {
  std::string report = "SQLHUB Manager Version xxx\r\n";
  for (const auto& layer : layers_) report += DescribeLayer(*layer);
  return report;
}

}  // namespace tq
