#pragma once

#include <memory>

#include "sqlhub/connection.h"
#include "sqlhub/cursor.h"
#include "sqlhub/manager_client.h"

// A network layer and a connection of it, which go back to the manager when this ends. Like the interfaces that it
// calls, it needs only sqlhub_interface.
//
//   TQBorrowedConnection connection(manager, "ODBC", "DATABASE=sales.db");
//   if (!connection.IsUsable() || !connection.Connect("")) return;
//   if (const auto cursor = connection.BorrowCursor()) cursor->Open();
class TQBorrowedConnection {
 public:
  struct CursorCloser {
    void operator()(TQSqlCursor* cursor) const {
      cursor->Close();
      manager->ReleaseCursor(cursor);
    }

    TQSqlManagerClient* manager;
  };
  using CursorPtr = std::unique_ptr<TQSqlCursor, CursorCloser>;

  // Does not connect. The manager may be null.
  TQBorrowedConnection(TQSqlManagerClient* manager, const TQString& layer, const TQString& login)
      : manager_(manager),
        is_usable_(manager && manager->GetNetworkLayer(layer_, layer).IsSuccess() &&
                   manager->GetConnection(connection_, login, layer_).IsSuccess()) {}
  TQBorrowedConnection(const TQBorrowedConnection&) = delete;
  TQBorrowedConnection& operator=(const TQBorrowedConnection&) = delete;

  ~TQBorrowedConnection() {
    if (is_connected_) connection_->Disconnect();
    if (connection_) manager_->ReleaseConnection(connection_);
    if (layer_) manager_->ReleaseNetworkLayer(layer_);
  }

  // Whether the driver has loaded, and accepts the login text.
  bool IsUsable() const { return is_usable_; }
  bool HasLayer() const { return layer_ != nullptr; }
  // Null when there is none. One whose login text was refused is good for asking why.
  TQSqlConnection* Get() const { return connection_; }

  // The rest needs a usable connection.

  TQSqlConnection* operator->() const { return connection_; }

  TQSuccess Connect(const TQString& parameters) {
    // A pooled connection still has its last user's parameters. A driver that has none refuses even the empty text.
    const bool has_parameters = connection_->SetParam(parameters).IsSuccess() || parameters.IsEmpty();
    is_connected_ = has_parameters && TQSqlIsDone(connection_->Connect());
    return TQSuccess::If(is_connected_);
  }

  // It is not open yet, and must end before the connection does. Null on failure.
  CursorPtr BorrowCursor() const {
    TQSqlCursor* cursor = nullptr;
    return CursorPtr(manager_->GetCursor(cursor, connection_).IsSuccess() ? cursor : nullptr, {manager_});
  }

 private:
  TQSqlManagerClient* manager_;
  TQSqlNetworkLayer* layer_ = nullptr;
  TQSqlConnection* connection_ = nullptr;
  bool is_usable_;
  bool is_connected_ = false;
};
