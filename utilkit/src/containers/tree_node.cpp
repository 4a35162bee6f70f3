/*
 * Keeps an ordered tree in which deleting a node deletes everything below it. Each link is held
 * twice, in the child's parent_ and in the parent's children_, and both sides have to change
 * together. SetParent takes a node out of its old place before appending it to the new one, and
 * the other methods build on it. Searches and visits go depth first.
 */
#include "utilkit/tree_node.h"

#include <algorithm>

namespace {

TQTreeNode* FindFirst(TQTreeNode* node, const auto& matches) {
  if (matches(node)) return node;
  for (int32_t index = 0; index < node->GetSize(); ++index) {
    if (TQTreeNode* found = FindFirst(node->GetAt(index), matches)) return found;
  }
  return nullptr;
}

}  // namespace

TQTreeNode::~TQTreeNode() {
  // The children go first to last. Each takes itself off the list, which costs nothing at the list's end.
  std::ranges::reverse(children_);
  while (!children_.empty()) delete children_.back();
  // This is also what shortens the parent's list in the loop above, which would otherwise never
  // end.
  SetParent(nullptr);
}

void TQTreeNode::SetParent(TQTreeNode* parent) {
  if (parent_) parent_->RemoveChildAt(GetIndex());
  parent_ = parent;
  if (parent) parent->children_.push_back(this);
}

int32_t TQTreeNode::GetIndex() const {
  if (!parent_) return 0;
  // Searched from the end, so that the last child is found at once.
  int32_t index = parent_->GetUpperBound();
  while (parent_->GetAt(index) != this) --index;
  return index;
}

int32_t TQTreeNode::GetDepth() const {
  int32_t depth = 0;
  for (const TQTreeNode* ancestor = parent_; ancestor; ancestor = ancestor->parent_) ++depth;
  return depth;
}

int32_t TQTreeNode::GetNodeCount() const {
  int32_t count = 1;
  for (const TQTreeNode* child : children_) count += child->GetNodeCount();
  return count;
}

void TQTreeNode::InsertChild(int32_t index, TQTreeNode* child) {
  child->SetParent(nullptr);
  // Taking away one of this node's own children can leave the index past the end.
  children_.insert(children_.begin() + std::min(index, GetSize()), child);
  child->parent_ = this;
}

void TQTreeNode::SetAt(int32_t index, TQTreeNode* child) {
  TQTreeNode* replaced = children_[index];
  if (replaced == child) return;
  // Taking out a child that stands further in front moves the slot down. With A, B, C, putting A
  // at 2 first leaves B, C, so C is now at 1.
  if (child->parent_ == this && child->GetIndex() < index) --index;
  child->SetParent(nullptr);
  children_[index] = child;
  child->parent_ = this;
  // The replaced node is not deleted; it becomes a root of its own, which InsertAbove hangs under
  // the new node.
  replaced->parent_ = nullptr;
}

void TQTreeNode::InsertAbove(int32_t index, TQTreeNode* node) {
  TQTreeNode* lowered = children_[index];
  SetAt(index, node);
  node->AddChild(lowered);
}

void TQTreeNode::RemoveChild(TQTreeNode* child) {
  if (child && child->parent_ == this) child->SetParent(nullptr);
}

void TQTreeNode::RemoveChildAt(int32_t index) {
  children_[index]->parent_ = nullptr;
  children_.erase(children_.begin() + index);
}

TQSuccess TQTreeNode::DoForEach(Visitor before, Visitor after, intptr_t user_value) {
  if (before) before(this, user_value);
  // A visitor may remove children as well as add them.
  const int32_t count = GetSize();
  // Children appended during the walk are not visited, since the count was taken before it.
  for (int32_t index = 0; index < std::min(count, GetSize()); ++index) {
    children_[index]->DoForEach(before, after, user_value);
  }
  if (after) after(this, user_value);
  return TQSuccess::Ok();
}

TQTreeNode* TQTreeNode::Find(void* value, DataMatcher matches) {
  return FindFirst(this, [&](const TQTreeNode* node) {
    void* data = reinterpret_cast<void*>(node->data_);
    return matches ? matches(value, data) : data == value;
  });
}

TQTreeNode* TQTreeNode::Find(intptr_t argument, NodeTest test) {
  return FindFirst(this, [&](TQTreeNode* node) { return test(node, argument); });
}

void TQTreeNode::SortChildren(Comparer compare) {
  // On a copy, so that the comparer finds the tree whole.
  std::vector<TQTreeNode*> sorted = children_;
  // Exactly -1 means that the comparer's first argument belongs behind its second. Any other
  // result leaves the two in their present order.
  std::ranges::stable_sort(sorted, [compare](TQTreeNode* a, TQTreeNode* b) { return compare(b, a) == -1; });
  children_ = std::move(sorted);
}

void TQTreeNode::Sort(Comparer compare) {
  SortChildren(compare);
  for (TQTreeNode* child : children_) child->Sort(compare);
}
