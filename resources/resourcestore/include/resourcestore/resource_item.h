#pragma once

#include <cstdint>
#include <memory>

#include "corekit/first.h"
#include "repodefs/rdbms_connect.h"

class TQBusClient;
class TQInArchive;
class TQOutArchive;

// Where the details of a document's connection come from. The numbers are stored.
enum class ResourceItemKind : uint16_t {
  None = 0,
  Embedded = 1,     // from the document
  Overridable = 2,  // from the shared connection store when that has the login name, and else from the document
  Reference = 4,    // from the client's service object; the document has only the id and the login name
};

// The database connection of a stored document.
class TQ_EXPORT TQResourceItem : public TQFirst {
 public:
  // The error that is recorded against an item whose connection cannot be found.
  static constexpr int32_t kUnresolved = -1;

  // Null for None and for a kind that is not known. The client is borrowed, and may be null.
  static std::unique_ptr<TQResourceItem> Create(ResourceItemKind kind, const TQBusClient* client);

  // What follows the kind in a stored header. Read fails when the connection's details are nowhere to be found, which
  // does the archive no harm.
  virtual void Write(TQOutArchive& archive) const = 0;
  virtual TQSuccess Read(TQInArchive& archive) = 0;
  // Fetches the details again. Fails, keeping those that it has, when their source does not know the connection.
  virtual TQSuccess Refresh() = 0;
  virtual void CopyConnection(const TQResourceItem& other) { connection_ = other.connection_; }

  ResourceItemKind GetKind() const { return kind_; }
  const TQRdbmsConnect& GetConnection() const { return connection_; }
  TQRdbmsConnect& GetConnection() { return connection_; }
  void SetConnection(const TQRdbmsConnect& connection) { connection_ = connection; }

 protected:
  explicit TQResourceItem(ResourceItemKind kind) : kind_(kind) {}

 private:
  TQRdbmsConnect connection_;
  ResourceItemKind kind_;
};
