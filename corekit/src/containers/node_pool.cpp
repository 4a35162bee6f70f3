/*
 * Allocates zeroed blocks that are chained through the caller's head pointer, newest first, and
 * frees a whole chain.
 */
#include "corekit/node_pool.h"

#include <cstring>

TQMemoryBlock* TQMemoryBlock::Create(TQMemoryBlock*& head, uint32_t count, uint32_t element_size) {
  const size_t data_size = size_t{count} * element_size;
  void* memory = TQAlloc(sizeof(TQMemoryBlock) + data_size);
  // The head is still untouched here, so the existing chain survives a failed allocation.
  if (!memory) return nullptr;
  head = new (memory) TQMemoryBlock(head, count);
  std::memset(head->GetData(), 0, data_size);
  return head;
}

void TQMemoryBlock::FreeChain(TQMemoryBlock* head) {
  while (head) TQFree(std::exchange(head, head->next_));
}
