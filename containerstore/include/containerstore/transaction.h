#pragma once

#include <memory>

#include "containerstore/node.h"

// Makes a group of writes all or nothing:
//
//   TQContainerTransaction transaction(node);
//   if (!SaveHeader(node) || !SaveContents(node)) return TQSuccess::Failure();
//   return transaction.Commit();
//
// Unless Commit has succeeded, the destructor puts the node and everything below it back as the constructor found it.
// Changes that were made earlier, or elsewhere in the container, are kept. It copies names, never the streams' bytes.
class TQ_EXPORT TQContainerTransaction {
 public:
  explicit TQContainerTransaction(TQContainerNode& node);
  ~TQContainerTransaction();

  // Commits the whole container, as NodeCommit does.
  TQSuccess Commit();

 private:
  struct Savepoint;

  std::unique_ptr<Savepoint> savepoint_;
};
