/*
 * Holds a driver's library, its entry points, its layer handle and the connections made through
 * it, together with the count that decides when all this may be unloaded. Load has to build the
 * entry points before GetDriver may be called.
 */
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "entry_points.h"
#include "sqlhub/network_layer.h"

namespace tq {

class Connection;

// The pool's lock guards the users and the list of connections. The rest is fixed once the layer is loaded.
class NetworkLayer final : public TQSqlNetworkLayer {
 public:
  using Connections = std::vector<std::unique_ptr<Connection>>;

  explicit NetworkLayer(TQString name);
  ~NetworkLayer() override;

  TQSuccess Load() override;
  TQSuccess Free() override;
  TQSuccess GetLastError(TQString& state, TQString& text, int32_t& number) const override;
  TQSuccess GetDllName(const TQString& layer, TQString& library_name) const override;
  const TQString& GetName() const override { return name_; }
  void KeepLoaded() override { keep_loaded_ = true; }

  const EntryPoints& GetDriver() const { return *driver_; }
  TQSqlDriverLayer* GetHandle() const { return handle_; }

  void AddUser() { ++user_count_; }
  void RemoveUser();
  // All three conditions count, so one pooled connection keeps a layer without users loaded.
  bool MustBeUnloaded() const { return user_count_ == 0 && connections_.empty() && !keep_loaded_; }

  Connections& GetConnections() { return connections_; }
  const Connections& GetConnections() const { return connections_; }

 private:
  TQSuccess FailToLoad(TQString reason);

  TQString name_;
  TQString error_text_;
  // Declared before driver_, which refers to it, and therefore destroyed after it.
  std::unique_ptr<TQDynamicLibrary> library_;
  std::optional<EntryPoints> driver_;
  TQSqlDriverLayer* handle_ = nullptr;
  Connections connections_;
  uint32_t user_count_ = 0;
  // Atomic because KeepLoaded sets it without taking the pool's lock.
  std::atomic<bool> keep_loaded_ = false;
};

}  // namespace tq
