#pragma once

#include <atomic>
#include <memory>

// Where a library keeps one of its process-wide objects: a single pointer, null until it is set.
//
// A slot has no destructor. What it holds is released by the library's own stop operation, in a known order, and never
// by the accidents of static destruction. Any thread may read it; guarding the object is up to the object.
template <class T>
class TQProcessSlot {
 public:
  T* Get() const { return object_.load(std::memory_order_acquire); }

  // Stores a pointer that somebody else owns.
  void Set(T* object) { object_.store(object, std::memory_order_release); }

  // For a slot that owns: stores the new object, or nothing, and then deletes the old one.
  void Reset(std::unique_ptr<T> object = nullptr) { delete object_.exchange(object.release()); }

 private:
  std::atomic<T*> object_ = nullptr;
};
