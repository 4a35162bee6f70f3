#pragma once

#include <memory>

#include "corekit/first.h"
#include "corekit/list.h"
#include "procstore/item.h"
#include "sqlhub/borrowed_connection.h"
#include "sqlhub/manager_request.h"

class TQRdbmsConnect;

// An open connection to a database, and the stored procedures that it has. Deleting the link closes it, which has to
// happen before the bus stops.
class TQ_EXPORT TQProcedureLink : public TQFirst {
 public:
  // Connects through the "STQ" agent and reads the catalogue. Null when either fails.
  static std::unique_ptr<TQProcedureLink> Open(const TQRdbmsConnect& definition);

  TQProcedureLink(const TQProcedureLink&) = delete;
  TQProcedureLink& operator=(const TQProcedureLink&) = delete;
  ~TQProcedureLink() override;

  // Of TQProcedureItem objects, which the link owns.
  const TQListLPTQFirst& GetProcedures() const { return procedures_; }
  // For calling them.
  TQSqlConnection& GetConnection() const { return *connection_.Get(); }

 private:
  explicit TQProcedureLink(const TQRdbmsConnect& definition);

  TQSqlManagerRequest sql_;
  TQBorrowedConnection connection_;
  TQListLPTQFirst procedures_;
};
