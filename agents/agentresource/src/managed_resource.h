#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

class TQBusClient;
class TQResource;

namespace tq::resources {

// One open document: who uses it, and who may change it. It owns neither the document nor the clients.
class TQManagedResource {
 public:
  TQManagedResource(std::string key, TQResource& shared, TQBusClient& first_user)
      : key_(std::move(key)), shared_(shared), uses_{{&first_user, 1}} {}

  // What it is filed under.
  const std::string& GetKey() const { return key_; }
  void SetKey(const std::string& key) { key_ = key; }
  TQResource& GetShared() const { return shared_; }

  // In the order in which they came.
  std::vector<TQBusClient*> GetUsers() const;
  size_t GetUserCount() const { return uses_.size(); }
  uint32_t GetUseCount(const TQBusClient* client) const;
  bool IsUsedBy(const TQBusClient* client) const { return GetUseCount(client) != 0; }
  // Whether this client uses it, or another that works for the same person.
  bool IsUsedByUserOf(const TQBusClient& client) const;
  void AddUse(TQBusClient& client);
  // A client whose last use goes is no longer a user.
  void RemoveUse(const TQBusClient* client);
  // Removes every use of the client.
  void RemoveUser(const TQBusClient* client);

  // Null while it is not locked.
  TQBusClient* GetLockHolder() const { return lock_.holder; }
  bool IsLockedBy(const TQBusClient* client, const TQResource* update_copy) const {
    return client && lock_.holder == client && lock_.update_copy == update_copy;
  }
  void Lock(TQBusClient& holder, TQResource& update_copy) { lock_ = {&holder, &update_copy}; }
  void Unlock() { lock_ = {}; }

 private:
  struct TQResourceUse {
    TQBusClient* client;
    uint32_t count;
  };
  struct TQResourceLock {
    TQBusClient* holder = nullptr;
    TQResource* update_copy = nullptr;
  };

  std::string key_;
  TQResource& shared_;
  std::vector<TQResourceUse> uses_;
  TQResourceLock lock_;
};

}  // namespace tq::resources
