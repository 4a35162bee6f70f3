#include "graph/node_pool.h"

namespace tq {

void NodePool::Delete(TQDependencyNode& node) {
  doomed_.emplace_back(&node);
  if (deleting_) return;
  deleting_ = true;
  while (!doomed_.empty()) {
    const TQDependencyNode* next = doomed_.back().Get();
    doomed_.pop_back();
    delete next;
  }
  deleting_ = false;
}

void NodePool::Delete(std::span<TQDependencyNode* const> nodes) {
  const std::vector<TQWeakPtr<TQDependencyNode>> left(nodes.begin(), nodes.end());
  // Owners go first, so that whatever is still there in its turn has none.
  for (const NodeKind kind : {NodeKind::Frame, NodeKind::Column, NodeKind::Other}) {
    for (const auto& node : left) {
      if (node && node->GetKind() == kind) Delete(*node.Get());
    }
  }
}

void NodePool::DeleteAll() { Delete(std::vector(nodes_.begin(), nodes_.end())); }

}  // namespace tq
