/*
 * Plays the user of a session for code under test. The getters read public fields at the moment of
 * the call, so a test can change an answer between two calls without making a new object.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <map>

#include "agentbus/user_context.h"

namespace tq::test {

// A service object whose answers are its fields. Hand it to a client with SetWord2, and derive from it for the lists.
class FakeUserContext : public TQUserContext {
 public:
  TQString GetUserName() const override { return name; }
  TQString GetPassword() const override { return password; }
  uint32_t GetUserId() const override { return id; }
  TQUniverseManagerClient* GetUniverseManager() const override { return universe_manager; }
  SessionKind GetKind() const override { return kind; }
  bool IsRepositoryAvailable() const override { return has_repository; }
  bool GetRefreshFlag() const override { return refreshes; }
  bool SeesAllUniverses() const override { return sees_all_universes; }

  // A code that is not listed is granted, so a test enters just the exceptions: with an entry for
  // 5 alone, 6 is still granted.
  UserRight GetConnectionKind(uint32_t code) const override {
    return rights.contains(code) ? rights.at(code) : UserRight::Granted;
  }

  TQSuccess OnRepositoryChanged(TQFirst*) override {
    ++repository_changes;
    return TQSuccess::Ok();
  }

  TQSuccess GetConnection(uint32_t connection_id, TQRdbmsConnect& connection) override {
    // Calling an empty std::function would throw, so without a finder the lookup simply fails.
    return find_connection ? find_connection(connection_id, connection) : TQSuccess::Failure();
  }

  TQString name = "ann";
  TQString password = "secret";
  uint32_t id = 7;
  // Not owned: the test must keep the manager alive while it is in use.
  TQUniverseManagerClient* universe_manager = nullptr;
  SessionKind kind = SessionKind::Online;
  bool has_repository = false;
  bool refreshes = false;
  bool sees_all_universes = false;
  std::map<uint32_t, UserRight> rights;
  std::function<TQSuccess(uint32_t, TQRdbmsConnect&)> find_connection;
  int repository_changes = 0;
};

}  // namespace tq::test
