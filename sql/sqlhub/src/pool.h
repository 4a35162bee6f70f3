#pragma once

#include <memory>
#include <string>
#include <vector>

#include "network_layer.h"
#include "os/string_table.h"
#include "utilkit/semaphore.h"
#include "utilkit/timer.h"

class TQSqlConnection;
class TQSqlCursor;

namespace tq {

class Pool;

// Disconnects and deletes what has been idle for too long, unless the pool is busy just then.
class TQSqlCleanupTimer final : public TQTimer {
 public:
  explicit TQSqlCleanupTimer(Pool& pool) : TQTimer(0, kPeriodInTenths), pool_(pool) {}
  void Expired() override;

 private:
  static constexpr uint32_t kPeriodInTenths = 1200;

  Pool& pool_;
};

// What all managers of a process share: the loaded layers with their connections, and the one lock over them.
class Pool {
 public:
  enum class Status { Quiet, Shown };

  // The first to join creates the pool, and the last to leave destroys it.
  static Pool& Join();
  static void Leave();

  Pool();

  // For the standard locks. Everything below needs the lock, which is not re-entrant.
  void lock() { lock_.Wait(); }
  bool try_lock() { return lock_.Wait(0) == WaitResult::Acquired; }
  void unlock() { lock_.Signal(); }

  // These answer null for what the pool does not hold, and never follow the pointer that they are given.
  NetworkLayer* FindLayer(const TQString& name) const;
  NetworkLayer* Find(const TQSqlNetworkLayer* layer) const;
  Connection* Find(const TQSqlConnection* connection) const;
  bool ReleaseCursor(const TQSqlCursor* cursor) const;

  NetworkLayer& Add(std::unique_ptr<NetworkLayer> layer) { return *layers_.emplace_back(std::move(layer)); }
  void Unload(NetworkLayer& layer);

  // Disconnects and deletes the connections whose time has come. Layers stay loaded.
  void CleanUp(Status status);
  std::string Describe() const;

 private:
  Connection* FindConnection(auto matches) const;

  // The texts to fall back on. Those of the current language are loaded later, and so are found first.
  std::shared_ptr<const os::StringTable> texts_;
  TQSemaphore lock_;
  std::vector<std::unique_ptr<NetworkLayer>> layers_;
  TQSqlCleanupTimer timer_{*this};
};

}  // namespace tq
