#pragma once

#include <cstdint>
#include <memory>

#include "cubestore/formula.h"
#include "graph/dependency_node.h"

class _TQFormula;

namespace tq {

// A formula as the column that owns it sees it: whose it is, whether it is running, and what it gives for a row. The
// folders below formulas know a formula only so; _TQFormula is its one kind.
class TQ_EXPORT ColumnFormula : public TQFormula, public TQDependencyNode {
 public:
  using TQFormula::Evaluate;

  // A column or a frame, or null.
  TQDependencyNode* GetOwner() const { return owner_.Get(); }
  void SetOwner(TQDependencyNode* owner) { owner_ = owner; }
  // While it is, the tree cannot be replaced.
  bool IsRunning() const { return running_ > 0; }
  // The result for one row.
  virtual TQSuccess Evaluate(uint32_t row, TQValue& result) const = 0;

 protected:
  TQWeakPtr<TQDependencyNode> owner_;
  mutable int running_ = 0;

 private:
  // No other class can derive from it, so that AsFormula may cast any of them down to a _TQFormula.
  friend class ::_TQFormula;
  explicit ColumnFormula(NodePool* pool) : TQDependencyNode(NodeKind::Other, pool) {}
};

// A new formula that belongs to no one yet, in the pool if there is one. The formulas define it.
std::unique_ptr<ColumnFormula> NewColumnFormula(NodePool* pool);

}  // namespace tq
