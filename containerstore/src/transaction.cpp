/*
 * Copies a node's state when a transaction begins and moves that copy back on destruction, unless
 * a successful commit has dropped it first.
 */
#include "containerstore/transaction.h"

#include "store.h"

using namespace tq::containers;

struct TQContainerTransaction::Savepoint {
  Place place;
  Node state;
};

TQContainerTransaction::TQContainerTransaction(TQContainerNode& node) {
  const Place& place = node.GetPlace();
  savepoint_ = place.Attempt([&] { return std::make_unique<Savepoint>(Savepoint{place, place.Get()}); });
}

TQContainerTransaction::~TQContainerTransaction() {
  if (!savepoint_) return;
  savepoint_->place.Attempt([this] { savepoint_->place.Get() = std::move(savepoint_->state); });
}

TQSuccess TQContainerTransaction::Commit() {
  if (!savepoint_) return TQSuccess::Failure();
  const TQSuccess result = savepoint_->place.Attempt([this] { savepoint_->place.store->Commit(); });
  // A failed commit keeps the savepoint, so the destructor still rolls the node back.
  if (result.IsSuccess()) savepoint_.reset();
  return result;
}
