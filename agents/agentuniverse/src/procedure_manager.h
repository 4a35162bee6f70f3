/*
 * Declares the procedure manager that the bus agent makes on request; it holds a list of
 * connections and at most one open link.
 */
#pragma once

#include <cstdint>

#include "agentbus/procedure_manager.h"
#include "repodefs/rdbms_connect.h"

namespace tq {

class TQProcedureManager final : public TQProcedureManagerClient {
 public:
  TQProcedureManager() = default;
  // A copy would delete the same link a second time.
  TQProcedureManager(const TQProcedureManager&) = delete;
  TQProcedureManager& operator=(const TQProcedureManager&) = delete;
  // Closes only the link. Giving connections back takes a client, so TearDown or Release has to
  // come before this.
  ~TQProcedureManager() override { Close(); }

  void SetUp(TQBusClient* client) override;
  void TearDown(TQBusClient* client) override;
  void Refresh(TQBusClient* client) override;
  void Release(TQBusClient* client) override;
  TQRdbmsConnectList* GetConnections() override { return &connections_; }
  TQProcedureLink* const* Open(int32_t index) override;
  void Close() override;
  TQSuccess GetItemText(TQPosition position, TQString& text) const override;

 private:
  void FetchConnections(TQBusClient* client);
  void GiveConnectionsBack(TQBusClient* client);

  bool refreshes_ = false;
  TQRdbmsConnectList connections_;
  TQProcedureLink* link_ = nullptr;  // owned, but a plain pointer since hosts are given its address
};

}  // namespace tq
