#pragma once

#include <cstddef>
#include <string_view>

#include "os/export.h"

// Passwords in memory. A core dump, or a debugger of the same user, would read them in clear; so would whoever gets a
// freed block next, and so a secret is wiped before its memory goes. What libraries beneath copy for themselves stays
// theirs: the process can only keep their copies out of a dump as a whole, with NoCoreDumps.
namespace tq::os {

// Overwrites with zeros, and the compiler keeps the writes though nothing reads the bytes again.
TQ_EXPORT void WipeBytes(void* bytes, size_t size);

// Room of at least `size` bytes in whole pages of its own, which core dumps leave out, for a caller that lays out its
// secret itself. Null when the system has no memory to give. Any thread may ask.
TQ_EXPORT void* AllocateSecret(size_t size);
// Wipes and gives back what AllocateSecret gave for the same size. Null does nothing.
TQ_EXPORT void FreeSecret(void* bytes, size_t size);

// Room for one secret: whole pages of its own, left out of core dumps, and wiped when it is released or emptied. It
// cannot be copied, so that every copy of the secret is one that somebody made on purpose. Not for several threads.
class TQ_EXPORT SecretBytes {
 public:
  // No room.
  SecretBytes() = default;
  // Room for at least so many bytes, in whole pages. Throws std::bad_alloc.
  explicit SecretBytes(size_t capacity);
  SecretBytes(SecretBytes&& other) noexcept;
  SecretBytes& operator=(SecretBytes&& other) noexcept;
  SecretBytes(const SecretBytes&) = delete;
  SecretBytes& operator=(const SecretBytes&) = delete;
  ~SecretBytes() { Release(); }

  size_t GetCapacity() const { return capacity_; }
  size_t GetSize() const { return size_; }
  bool IsEmpty() const { return size_ == 0; }
  std::string_view View() const { return {bytes_, size_}; }

  // False, and nothing added, when the room would not hold it.
  bool Append(std::string_view bytes);
  // Drops the last bytes, and wipes them.
  void ReduceSize(size_t size);
  void Wipe() { ReduceSize(0); }

 private:
  void Release();

  char* bytes_ = nullptr;
  size_t capacity_ = 0;
  size_t size_ = 0;
};

// While one lives, the process writes no core dump, and other processes of its user may not read its memory or trace
// it. The last one to go gives the process back the state it had before the first. Any thread may make one.
class TQ_EXPORT NoCoreDumps {
 public:
  NoCoreDumps();
  NoCoreDumps(const NoCoreDumps&) = delete;
  NoCoreDumps& operator=(const NoCoreDumps&) = delete;
  ~NoCoreDumps();
};

}  // namespace tq::os
