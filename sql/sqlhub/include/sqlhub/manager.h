#pragma once

#include <memory>
#include <mutex>

#include "sqlhub/manager_client.h"

class TQSqlNotifyWindow;

namespace tq {
class NetworkLayer;
class ParameterFileCache;
class Pool;
}  // namespace tq

// The way to every database. All managers of a process share one pool of layers and connections, which lives from the
// first manager to the last and is tidied every two minutes from the event loop. Destroy them before the application
// stops, and the last one on the event loop's thread.
class TQ_EXPORT TQSqlManager : public TQSqlManagerClient {
 public:
  TQSqlManager();
  TQSqlManager(const TQSqlManager&) = delete;
  TQSqlManager& operator=(const TQSqlManager&) = delete;
  ~TQSqlManager() override;

  TQSuccess GetNetworkLayer(TQSqlNetworkLayer*& layer, TQString name) override;
  TQSuccess GetConnection(TQSqlConnection*& connection, const TQString& login, TQSqlNetworkLayer* layer) override;
  TQSuccess GetCursor(TQSqlCursor*& cursor, TQSqlConnection* connection) override;
  TQSuccess GetParameterFile(TQSqlParameterFile*& file, const TQString& rdbms, const TQString& layer) override;
  TQSuccess ReleaseNetworkLayer(TQSqlNetworkLayer* layer) override;
  TQSuccess ReleaseConnection(TQSqlConnection* connection) override;
  TQSuccess ReleaseCursor(TQSqlCursor* cursor) override;
  TQSuccess ReleaseParameterFile(TQSqlParameterFile* file) override;
  TQSuccess GetLastMessage(TQString& state, TQString& text, int32_t& number) override;
  TQSuccess GetNetworkLayers(TQListTQString& layers, uint16_t level_mask) override;
  TQSuccess GetRdbmsNames(const TQString& layer, TQListTQString& names, uint16_t level_mask) override;
  TQSuccess GetSqlExternalFile(const TQString& layer, const TQString& rdbms, TQDirectory& directory,
                               TQString& file) override;
  TQSuccess GetSqlSyntaxValue(const TQString& layer, const TQString& key, TQString& value) override;
  TQSuccess GetDriverDescription(const TQString& layer, TQString& description) override;
  TQSuccess WriteDefaultDrivers() override;

 private:
  tq::NetworkLayer* LoadLayer(const TQString& name);

  tq::Pool& pool_;
  std::mutex message_guard_;
  TQString pending_message_;
  // The pool's lock guards these two.
  std::unique_ptr<tq::ParameterFileCache> parameter_files_;
  std::unique_ptr<TQSqlNotifyWindow> notify_window_;
};
