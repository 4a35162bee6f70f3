#pragma once

#include <span>
#include <unordered_set>
#include <vector>

#include "graph/dependency_node.h"

namespace tq {

class NodeDocument;

// Knows every node of one document, and owns those that no other node does.
class TQ_EXPORT NodePool {
 public:
  // Counts one level of a recursion from node to node, such as through views or refreshes, while it lives.
  class Descent {
   public:
    explicit Descent(NodePool& pool) : depth_(++pool.depth_) {}
    Descent(const Descent&) = delete;
    Descent& operator=(const Descent&) = delete;
    ~Descent() { --depth_; }

    bool IsTooDeep() const { return depth_ > kMaxDepth; }

   private:
    static constexpr int kMaxDepth = 500;

    int& depth_;
  };

  explicit NodePool(NodeDocument* document) : document_(document) {}
  NodePool(const NodePool&) = delete;
  NodePool& operator=(const NodePool&) = delete;
  ~NodePool() { DeleteAll(); }

  NodeDocument* GetDocument() const { return document_; }
  size_t GetCount() const { return nodes_.size(); }

  void Add(TQDependencyNode& node) { nodes_.insert(&node); }
  void Remove(TQDependencyNode& node) { nodes_.erase(&node); }

  // One deletion can lead to the next without end, so they are done in turn rather than within each other.
  void Delete(TQDependencyNode& node);
  // Deletes each node once, however they are linked. With any node that another owns, that owner must be among them.
  void Delete(std::span<TQDependencyNode* const> nodes);
  void DeleteAll();

 private:
  NodeDocument* document_;
  std::unordered_set<TQDependencyNode*> nodes_;
  std::vector<TQWeakPtr<TQDependencyNode>> doomed_;
  bool deleting_ = false;
  int depth_ = 0;
};

}  // namespace tq
