#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <new>
#include <utility>

#include "corekit/allocation.h"

// A place in a list or a map, good until its element is removed. Null is "none".
using TQPosition = struct TQOpaquePosition*;

// One link in a chain of zero-filled blocks. Its elements lie right behind it.
class TQ_EXPORT TQMemoryBlock {
 public:
  // Makes the new block the head of the chain. Null, and the chain unchanged, when there is no memory.
  static TQMemoryBlock* Create(TQMemoryBlock*& head, uint32_t count, uint32_t element_size);
  static void FreeChain(TQMemoryBlock* head);

  void* GetData() { return this + 1; }
  uint32_t GetCount() const { return count_; }

 private:
  TQMemoryBlock(TQMemoryBlock* next, uint32_t count) : next_(next), count_(count) {}

  alignas(std::max_align_t) TQMemoryBlock* next_;
  uint32_t count_;
};

// Where lists and maps get their nodes: a block at a time, and from those that were given back.
template <class Node>
class TQNodePool {
 public:
  static constexpr int32_t kDefaultBlockSize = 10;

  explicit TQNodePool(int32_t block_size) : block_size_(static_cast<uint32_t>(std::max(block_size, 1))) {}
  TQNodePool(const TQNodePool&) = delete;
  TQNodePool& operator=(const TQNodePool&) = delete;
  ~TQNodePool() { FreeBlocks(); }

  template <class... Arguments>
  Node* Create(Arguments&&... arguments) {
    if (!free_) AddBlock();
    return ::new (std::exchange(free_, free_->next)) Node{std::forward<Arguments>(arguments)...};
  }

  void Destroy(Node* node) {
    node->~Node();
    AddFree(node);
  }

  // Every node must have been destroyed.
  void FreeBlocks() {
    TQMemoryBlock::FreeChain(std::exchange(blocks_, nullptr));
    free_ = nullptr;
  }

 private:
  struct FreeNode {
    FreeNode* next;
  };

  void AddFree(void* memory) { free_ = ::new (memory) FreeNode{free_}; }

  void AddBlock() {
    TQMemoryBlock* block = TQMemoryBlock::Create(blocks_, block_size_, sizeof(Node));
    if (!block) TQOutOfMemory();
    // Backwards, so that the nodes are handed out in the order of their addresses.
    for (uint32_t i = block_size_; i > 0; --i) AddFree(static_cast<Node*>(block->GetData()) + (i - 1));
  }

  TQMemoryBlock* blocks_ = nullptr;
  FreeNode* free_ = nullptr;
  uint32_t block_size_;
};
