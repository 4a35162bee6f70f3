#pragma once

#include <cstdint>
#include <vector>

#include "corekit/first.h"

// A node of a tree, with a word for its user. A node owns its children, so deleting it deletes its whole subtree; a
// root belongs to the caller. Children are never null, indexes are not checked, and a node must not be put below
// itself.
class TQ_EXPORT TQTreeNode : public TQFirst {
 public:
  using Visitor = void (*)(TQTreeNode* node, intptr_t user_value);
  using DataMatcher = bool (*)(void* value, void* node_data);
  using NodeTest = bool (*)(TQTreeNode* node, intptr_t argument);
  // Answers -1 when the first node belongs after the second.
  using Comparer = int32_t (*)(TQTreeNode* first, TQTreeNode* second);

  explicit TQTreeNode(TQTreeNode* parent = nullptr) { SetParent(parent); }
  TQTreeNode(const TQTreeNode&) = delete;
  TQTreeNode& operator=(const TQTreeNode&) = delete;
  ~TQTreeNode() override;

  intptr_t GetData() const { return data_; }
  void SetData(intptr_t data) { data_ = data; }

  TQTreeNode* GetParent() const { return parent_; }
  // Makes the node the last child of `parent`, or a root.
  void SetParent(TQTreeNode* parent);
  // The node's place among its parent's children; 0 for a root.
  int32_t GetIndex() const;
  // The number of its ancestors.
  int32_t GetDepth() const;
  int32_t GetLevel() const { return GetDepth(); }
  // The size of the subtree, this node included.
  int32_t GetNodeCount() const;

  int32_t GetSize() const { return static_cast<int32_t>(children_.size()); }
  int32_t GetUpperBound() const { return GetSize() - 1; }
  TQTreeNode* GetAt(int32_t index) const { return children_[index]; }

  // These take the node from the parent that it had. A child that SetAt replaces becomes a root.
  void AddChild(TQTreeNode* child) { child->SetParent(this); }
  void InsertChild(int32_t index, TQTreeNode* child);
  void SetAt(int32_t index, TQTreeNode* child);
  // Puts `node` in the place of a child, which becomes its last child.
  void InsertAbove(int32_t index, TQTreeNode* node);

  // The child becomes a root. A node that is not a child of this one is left alone.
  void RemoveChild(TQTreeNode* child);
  void RemoveChildAt(int32_t index);

  // Walks the subtree depth first. Either visitor may be null; children added to a node while its children are being
  // walked are not visited.
  TQSuccess DoForEach(Visitor before, Visitor after, intptr_t user_value);
  // The first match in the subtree, a node coming before its children, or null. Without a matcher, the node whose data
  // is `value`.
  TQTreeNode* Find(void* value, DataMatcher matches);
  TQTreeNode* Find(intptr_t argument, NodeTest test);

  // Both are stable. Sort orders the children of every node in the subtree.
  void SortChildren(Comparer compare);
  void Sort(Comparer compare);

 private:
  TQTreeNode* parent_ = nullptr;
  intptr_t data_ = 0;
  std::vector<TQTreeNode*> children_;
};
