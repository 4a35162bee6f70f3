#pragma once

#include <cstdint>
#include <memory>

#include "corekit/list.h"
#include "linkdialogs/dac_client.h"
#include "utilkit/list.h"

class TQConnectionList;
class TQSqlManagerRequest;

// The service object of the "DAC" agent.
class TQ_EXPORT TQConnectionServer : public TQDacClient {
 public:
  // Takes the client's words, and gets the SQL manager from the bus. Without one it can only list connections.
  explicit TQConnectionServer(const TQBusClient* client);
  TQConnectionServer(const TQConnectionServer&) = delete;
  TQConnectionServer& operator=(const TQConnectionServer&) = delete;
  // Closes the stores without saving.
  ~TQConnectionServer() override;

  TQSuccess LoadConnections(TQRepositoryLink* link) override;
  TQSuccess CloseConnections(bool save) override;

  const TQListULong* GetIdList() const override { return &ids_; }
  const TQListLPTQFirst* GetHandleList() const override { return &handles_; }
  int32_t GetConnectionCount() const override { return handles_.GetCount(); }

  TQSuccess GetLogName(uint32_t id, TQString& name) const override;
  TQSuccess GetRdbms(uint32_t id, TQString& rdbms) const override;
  TQSuccess GetKind(uint32_t id, ConnectionKind& kind) const override;
  TQSuccess GetNetworkLayer(uint32_t id, TQString& layer) const override;
  TQSuccess GetParameters(uint32_t id, TQString& parameters) const override;
  TQSuccess GetConnect(uint32_t id, TQString& connect) const override;
  TQSuccess GetFlags(uint32_t id, uint32_t& flags) const override;
  TQSuccess GetId(uint32_t id, uint32_t& record_id) const override;
  TQConnectHandle* Find(uint32_t id) const override;

  TQSuccess AddConnection(uint32_t, uint32_t, uint32_t& new_id) override;
  TQSuccess EditConnectionFields(tq::widgets::Window* parent, TQConnectionFields& fields) override;
  TQSuccess EditConnection(uint32_t, uint32_t id, uint32_t& new_id) override;
  TQSuccess SelectConnection(tq::widgets::Window* parent, TQConnectionSelection* selection, TQRepositoryLink* link,
                             TQListLPTQFirst* entries) override;

  TQSuccess TestConnection(tq::widgets::Window* parent, const TQConnectionFields& fields) override;
  TQSuccess TestConnectionById(uint32_t id) override;
  TQSuccess CheckConnection(const TQConnectionFields& fields) override;
  TQSuccess CheckConnectionById(uint32_t id) override;

  // Whether the name is not blank, and no handle of that kind has it but the one that is being edited. Spaces at either
  // end do not count.
  bool IsNameFree(const TQString& name, ConnectionKind kind) const;
  // The sum of the kinds that a new connection may have.
  uint16_t AllowedKinds() const;

 private:
  void UpdateHandles();
  TQConnectionOptions MakeOptions(TQConnectionOptions::Purpose purpose) const;

  std::unique_ptr<TQSqlManagerRequest> sql_;
  TQListULong ids_;
  TQListLPTQFirst handles_;
  std::unique_ptr<TQConnectionList> stores_;  // null while they are closed
  uint32_t current_id_ = 0;                   // of the connection whose fields are being edited
};
