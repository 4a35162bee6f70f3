#pragma once

#include <cstddef>
#include <iterator>
#include <utility>

#include "corekit/first.h"
#include "corekit/node_pool.h"
#include "corekit/string.h"

// A doubly linked list. It never deletes what its elements point to.
template <class T>
class TQList : public TQFirst {
  struct Node {
    Node* next;
    Node* previous;
    T element;
  };

 public:
  template <class Element>
  class Iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = T;
    using difference_type = ptrdiff_t;
    using pointer = Element*;
    using reference = Element&;

    Iterator() = default;
    explicit Iterator(Node* node) : node_(node) {}
    Element& operator*() const { return node_->element; }
    Iterator& operator++() { return *this = Iterator(node_->next); }
    Iterator operator++(int) { return Iterator(std::exchange(node_, node_->next)); }
    bool operator==(const Iterator&) const = default;

   private:
    Node* node_ = nullptr;
  };
  using value_type = T;
  using iterator = Iterator<T>;
  using const_iterator = Iterator<const T>;

  TQList() : TQList(TQNodePool<Node>::kDefaultBlockSize) {}
  explicit TQList(int32_t block_size) : pool_(block_size) {}
  ~TQList() override { RemoveAll(); }

  int32_t GetCount() const { return count_; }
  bool IsEmpty() const { return count_ == 0; }

  // The list must not be empty.
  T& GetHead() { return head_->element; }
  const T& GetHead() const { return head_->element; }
  T& GetTail() { return tail_->element; }
  const T& GetTail() const { return tail_->element; }
  T RemoveHead() { return Take(head_); }
  T RemoveTail() { return Take(tail_); }

  // Each answers the position of the element that it added last: null when the other list is empty.
  TQPosition AddHead(T value) { return Link(nullptr, head_, std::move(value)); }
  TQPosition AddTail(T value) { return Link(tail_, nullptr, std::move(value)); }
  // The other list's elements keep their order.
  TQPosition AddHead(const TQList& other) {
    TQPosition added = nullptr;
    Node* node = other.tail_;
    for (int32_t left = other.count_; left > 0; --left, node = node->previous) added = AddHead(node->element);
    return added;
  }
  TQPosition AddTail(const TQList& other) {
    TQPosition added = nullptr;
    Node* node = other.head_;
    for (int32_t left = other.count_; left > 0; --left, node = node->next) added = AddTail(node->element);
    return added;
  }

  // Before "none" is at the head; after "none" is at the tail.
  TQPosition InsertBefore(TQPosition position, T value) {
    Node* node = NodeAt(position);
    return node ? Link(node->previous, node, std::move(value)) : AddHead(std::move(value));
  }
  TQPosition InsertAfter(TQPosition position, T value) {
    Node* node = NodeAt(position);
    return node ? Link(node, node->next, std::move(value)) : AddTail(std::move(value));
  }

  void RemoveAt(TQPosition position) { Take(NodeAt(position)); }
  void RemoveAll() {
    while (head_) pool_.Destroy(std::exchange(head_, head_->next));
    pool_.FreeBlocks();
    tail_ = nullptr;
    count_ = 0;
  }

  TQPosition GetHeadPosition() const { return PositionOf(head_); }
  TQPosition GetTailPosition() const { return PositionOf(tail_); }
  // Answer the element at the position, and move the position on.
  T& GetNext(TQPosition& position) { return Step(position, &Node::next); }
  const T& GetNext(TQPosition& position) const { return Step(position, &Node::next); }
  T& GetPrev(TQPosition& position) { return Step(position, &Node::previous); }
  const T& GetPrev(TQPosition& position) const { return Step(position, &Node::previous); }

  T& GetAt(TQPosition position) { return NodeAt(position)->element; }
  const T& GetAt(TQPosition position) const { return NodeAt(position)->element; }
  // For those who are handed a position without its list: the element there, in any list of this kind.
  static const T& GetAtPosition(TQPosition position) { return NodeAt(position)->element; }
  void SetAt(TQPosition position, T value) { GetAt(position) = std::move(value); }

  TQPosition Find(const T& value, TQPosition start_after = nullptr) const {
    Node* node = start_after ? NodeAt(start_after)->next : head_;
    while (node && !(node->element == value)) node = node->next;
    return PositionOf(node);
  }
  TQPosition FindIndex(int32_t index) const {
    if (index < 0 || index >= count_) return nullptr;
    Node* node = head_;
    while (index-- > 0) node = node->next;
    return PositionOf(node);
  }

  iterator begin() { return iterator(head_); }
  iterator end() { return {}; }
  const_iterator begin() const { return const_iterator(head_); }
  const_iterator end() const { return {}; }

 private:
  static Node* NodeAt(TQPosition position) { return reinterpret_cast<Node*>(position); }
  static TQPosition PositionOf(Node* node) { return reinterpret_cast<TQPosition>(node); }

  static T& Step(TQPosition& position, Node* Node::*direction) {
    Node* node = NodeAt(position);
    position = PositionOf(node->*direction);
    return node->element;
  }

  TQPosition Link(Node* previous, Node* next, T value) {
    Node* node = pool_.Create(next, previous, std::move(value));
    (previous ? previous->next : head_) = node;
    (next ? next->previous : tail_) = node;
    ++count_;
    return PositionOf(node);
  }

  T Take(Node* node) {
    (node->previous ? node->previous->next : head_) = node->next;
    (node->next ? node->next->previous : tail_) = node->previous;
    --count_;
    T element = std::move(node->element);
    pool_.Destroy(node);
    return element;
  }

  TQNodePool<Node> pool_;
  Node* head_ = nullptr;
  Node* tail_ = nullptr;
  int32_t count_ = 0;
};

// The two lists that can be stored: a count, then the elements from the head. Restore appends to what is there.
class TQ_EXPORT TQListLPTQFirst : public TQList<TQFirst*> {
  TQ_DECLARE_CLASS();

  using TQList::TQList;
  void Restore(TQArchiveReader& archive) override;
  void Save(TQArchiveWriter& archive) const override;
};

class TQ_EXPORT TQListTQString : public TQList<TQString> {
  TQ_DECLARE_CLASS();

  using TQList::TQList;
  void Restore(TQArchiveReader& archive) override;
  void Save(TQArchiveWriter& archive) const override;
};

class TQ_EXPORT TQListLPVoid : public TQList<void*> {
  TQ_DECLARE_CLASS();

  using TQList::TQList;
};

class TQ_EXPORT TQListUShort : public TQList<uint16_t> {
  TQ_DECLARE_CLASS();

  using TQList::TQList;
};
