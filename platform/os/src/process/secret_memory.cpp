/*
 * Keeps secrets in page mappings of their own, wiped before they are unmapped, and turns off core
 * dumps while a guard lives. SecretBytes owns one such mapping, fills it up to a fixed capacity
 * and wipes what it drops. NoCoreDumps counts its live instances under a mutex, so that only the
 * first and the last of them touch the state of the process.
 */
#include "os/secret_memory.h"

#include <sys/mman.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <cstring>
#include <mutex>
#include <new>
#include <utility>

namespace tq::os {
namespace {

size_t RoundUpToPages(size_t size) {
  const size_t page = static_cast<size_t>(sysconf(_SC_PAGESIZE));
  return (size + page - 1) / page * page;
}

std::mutex dump_state_mutex;
int dump_guard_count = 0;
int dumpable_before = 1;

}  // namespace

void WipeBytes(void* bytes, size_t size) {
  // Unlike a plain memset, explicit_bzero is not optimized away when the memory is not read again.
  if (size != 0) explicit_bzero(bytes, size);
}

void* AllocateSecret(size_t size) {
  if (size == 0) return nullptr;
  const size_t rounded = RoundUpToPages(size);
  void* pages = mmap(nullptr, rounded, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (pages == MAP_FAILED) return nullptr;
  // A system that cannot leave the pages out still keeps the rest of the promise; NoCoreDumps covers the dump.
  madvise(pages, rounded, MADV_DONTDUMP);
  return pages;
}

void FreeSecret(void* bytes, size_t size) {
  if (!bytes) return;
  WipeBytes(bytes, size);
  // The size must round to the same number of pages as at allocation, or the wrong range is
  // unmapped.
  munmap(bytes, RoundUpToPages(size));
}

SecretBytes::SecretBytes(size_t capacity) {
  if (capacity == 0) return;
  bytes_ = static_cast<char*>(AllocateSecret(capacity));
  if (!bytes_) throw std::bad_alloc();
  // Keeps the rounded size, so the whole last page can be used and is wiped on release: with pages
  // of 4096 bytes, 100 becomes 4096.
  capacity_ = RoundUpToPages(capacity);
}

SecretBytes::SecretBytes(SecretBytes&& other) noexcept
    : bytes_(std::exchange(other.bytes_, nullptr)),
      capacity_(std::exchange(other.capacity_, 0)),
      size_(std::exchange(other.size_, 0)) {}

SecretBytes& SecretBytes::operator=(SecretBytes&& other) noexcept {
  if (this == &other) return *this;
  Release();
  bytes_ = std::exchange(other.bytes_, nullptr);
  capacity_ = std::exchange(other.capacity_, 0);
  size_ = std::exchange(other.size_, 0);
  return *this;
}

bool SecretBytes::Append(std::string_view bytes) {
  // Cannot wrap around, since size_ never exceeds capacity_.
  if (bytes.size() > capacity_ - size_) return false;
  if (!bytes.empty()) std::memcpy(bytes_ + size_, bytes.data(), bytes.size());
  size_ += bytes.size();
  return true;
}

void SecretBytes::ReduceSize(size_t size) {
  if (size >= size_) return;
  WipeBytes(bytes_ + size, size_ - size);
  size_ = size;
}

void SecretBytes::Release() {
  FreeSecret(std::exchange(bytes_, nullptr), std::exchange(capacity_, 0));
  size_ = 0;
}

NoCoreDumps::NoCoreDumps() {
  const std::lock_guard lock(dump_state_mutex);
  // A nested guard must not read the state, as it would save the 0 set by the first.
  if (dump_guard_count++ > 0) return;
  dumpable_before = prctl(PR_GET_DUMPABLE);
  prctl(PR_SET_DUMPABLE, 0);
}

NoCoreDumps::~NoCoreDumps() {
  const std::lock_guard lock(dump_state_mutex);
  if (--dump_guard_count > 0) return;
  // Only a plain "dumpable" can be set again; on a failure to read the state, staying without dumps is the safe side.
  if (dumpable_before == 1) prctl(PR_SET_DUMPABLE, 1);
}

}  // namespace tq::os
