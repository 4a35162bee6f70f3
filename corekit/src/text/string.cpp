// TQString's blocks: sharing, building, joining and comparing.

#include "corekit/string.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <new>
#include <string>

#include "corekit/allocation.h"
#include "corekit/c_string.h"
#include "os/code_page.h"
#include "os/secret_memory.h"

namespace {

// A further copy gets a block of its own.
constexpr uint8_t kMaxReferences = 254;

size_t ClipLength(size_t length) { return std::min<size_t>(length, TQString::kMaxLength); }

int Sign(int order) { return (order > 0) - (order < 0); }

bool IsSecretSource(const TQTextView& text) { return text.GetSource() && text.GetSource()->IsSecret(); }

bool LiesIn(std::string_view part, const char* block, size_t size) {
  return std::less_equal()(block, part.data()) && std::less()(part.data(), block + size);
}

TQString Join(TQTextView first, TQTextView second) {
  TQString joined;
  joined.Concat(first, second);
  return joined;
}

}  // namespace

TQTextView::TQTextView(const TQString& text) : std::string_view(text.View()), source_(&text) {}
TQTextView::TQTextView(const TQSubString& text) : std::string_view(text.View()) {}

constinit TQString::EmptyBlock TQString::empty_;

TQString::TQString(const char* text) : TQString(TQTextView(text)) {}
TQString::TQString(const char* text, size_t length) : TQString(std::string_view(text, text ? ClipLength(length) : 0)) {}
TQString::TQString(std::string_view text) { Reallocate(text.size(), text); }

TQString::TQString(char c, size_t count) {
  if (c != '\0') TQMemSet(GetBufferSetLength(count), c, ClipLength(count));
}

TQString::TQString(size_t capacity, const char* text) {
  const TQTextView view(text);
  Reallocate(std::max(capacity, view.size()), view);
}

TQString::Block* TQString::Share() const {
  if (!HasBlock()) return block_;
  for (uint8_t count = block_->references.load(std::memory_order_relaxed); count < kMaxReferences;) {
    if (block_->references.compare_exchange_weak(count, count + 1, std::memory_order_relaxed)) return block_;
  }
  TQString copy;
  copy.Reallocate(GetCapacity(), View(), {}, IsSecret());
  return std::exchange(copy.block_, &empty_.block);
}

void TQString::Release(Block* block) {
  // A sole owner has nobody to race with, and is spared the locked instruction.
  if (block->references.load(std::memory_order_acquire) == 1 ||
      block->references.fetch_sub(1, std::memory_order_acq_rel) == 1) {
    FreeBlock(block);
  }
}

TQString::Block* TQString::AllocateBlock(size_t capacity, bool is_secret) {
  const size_t size = sizeof(Block) + capacity + 1;
  void* memory = is_secret ? tq::os::AllocateSecret(size) : TQAlloc(size);
  if (!memory) TQOutOfMemory();
  return new (memory) Block{.capacity = static_cast<uint16_t>(capacity),
                            .secrecy = is_secret ? Secrecy::LeftOutOfDumps : Secrecy::None};
}

void TQString::FreeBlock(Block* block) {
  switch (block->secrecy) {
    case Secrecy::None:
      return TQFree(block);
    case Secrecy::Wiped:
      tq::os::WipeBytes(reinterpret_cast<char*>(block) + sizeof(Block), block->capacity + 1);
      return TQFree(block);
    case Secrecy::LeftOutOfDumps:
      return tq::os::FreeSecret(block, sizeof(Block) + block->capacity + 1);
  }
}

// The text moves to secret memory. The block that it leaves may still be shared, so it is wiped when the others let go.
void TQString::MarkSecret() {
  if (!HasBlock() || IsSecret()) return;
  block_->secrecy = Secrecy::Wiped;
  Reallocate(GetCapacity(), View(), {}, /*is_secret=*/true);
}

bool TQString::IsShared() const { return block_->references.load(std::memory_order_acquire) > 1; }

// Moves to a private block with as much of the two texts as fits. They may lie in the old block, which goes last.
void TQString::Reallocate(size_t capacity, std::string_view first, std::string_view second, bool is_secret) {
  const TQString old(std::move(*this));
  if (capacity == 0) return;
  block_ = AllocateBlock(ClipLength(capacity), is_secret || old.IsSecret());
  capacity = GetCapacity();
  const size_t copied = first.copy(Text(), capacity);
  SetLength(copied + second.copy(Text() + copied, capacity - copied));
}

// For a block that is private and large enough.
void TQString::SetLength(size_t length) {
  if (!HasBlock()) return;
  block_->length = static_cast<uint16_t>(length);
  Text()[length] = '\0';
}

TQString& TQString::operator=(const char* text) { return text == Text() ? *this : *this = TQTextView(text); }

TQString& TQString::operator=(std::string_view text) {
  if (IsShared() || text.size() > GetCapacity()) {
    Reallocate(std::max<size_t>(text.size(), GetCapacity()), text);
  } else {
    TQMemMove(Text(), text.data(), text.size());
    SetLength(text.size());
  }
  return *this;
}

TQString& TQString::operator=(const TQSubString& text) { return text.string_ == this ? *this : *this = text.View(); }

char* TQString::GetBuffer(size_t min_capacity) {
  if (IsShared() || ClipLength(min_capacity) > GetCapacity()) {
    Reallocate(std::max<size_t>(min_capacity, GetLength()), View());
  }
  return Text();
}

char* TQString::GetBufferSetLength(size_t length) {
  length = ClipLength(length);
  char* text = GetBuffer(length);
  if (length > GetLength()) TQMemSet(text + GetLength(), '\0', length - GetLength());
  SetLength(length);
  return text;
}

char* TQString::GetEmptyBuffer(size_t min_capacity) {
  ReduceLength(0);
  char* text = GetBuffer(min_capacity);
  // Ends the text of a caller who fills the whole buffer.
  if (HasBlock()) text[ClipLength(min_capacity)] = '\0';
  return text;
}

void TQString::ReleaseBuffer(size_t length) {
  length = std::min<size_t>(length, GetCapacity());
  if (IsShared()) Reallocate(GetCapacity(), {Text(), length});
  SetLength(length);
}

void TQString::ReleaseBuffer() { ReleaseBuffer(std::find(Text(), Text() + GetCapacity(), '\0') - Text()); }

void TQString::SetAt(size_t position, char c) {
  if (c != '\0' && position < GetLength()) GetBuffer(0)[position] = c;
}

uint16_t TQString::ReduceLength(size_t length) {
  if (length >= GetLength()) return GetLength();
  if (IsShared()) {
    Reallocate(length, View());
  } else {
    SetLength(length);
  }
  return GetLength();
}

TQString& TQString::operator+=(TQTextView text) {
  const size_t length = ClipLength(GetLength() + text.size());
  if (length == GetLength()) return *this;
  const bool is_secret = IsSecretSource(text);
  if (IsShared() || length > GetCapacity()) {
    Reallocate(length, View(), text, is_secret);
  } else {
    TQMemMove(Text() + GetLength(), text.data(), length - GetLength());
    SetLength(length);
  }
  if (is_secret) MarkSecret();
  return *this;
}

// Joins in place only while the block keeps room to spare; the copy of a shared block keeps its capacity.
void TQString::Concat(TQTextView first, TQTextView second) {
  const bool is_secret = IsSecretSource(first) || IsSecretSource(second);
  const size_t length = ClipLength(first.size() + second.size());
  if (length == 0) return Empty();
  if (length >= GetCapacity()) {
    Reallocate(length, first, second, is_secret);
  } else if (IsShared()) {
    Reallocate(GetCapacity(), first, second, is_secret);
  } else {
    second = second.substr(0, length - first.size());
    char* text = Text();
    // The second text lands behind the first one's place, where a first text taken from this block may lie.
    std::string first_copy;
    if (!first.empty() && first.data() != text && LiesIn(first, text, GetCapacity())) first = first_copy.assign(first);
    TQMemMove(text + first.size(), second.data(), second.size());
    TQMemMove(text, first.data(), first.size());
    SetLength(length);
    if (is_secret) tq::os::WipeBytes(first_copy.data(), first_copy.size());
  }
  if (is_secret) MarkSecret();
}

TQString operator+(const TQString& first, const TQString& second) { return Join(first, second); }
TQString operator+(const TQString& first, const char* second) { return Join(first, second); }
TQString operator+(const char* first, const TQString& second) { return Join(first, second); }
TQString operator+(const TQString& first, char second) { return Join(first, std::string_view(&second, 1)); }
TQString operator+(char first, const TQString& second) { return Join(std::string_view(&first, 1), second); }

int TQString::Compare(const TQString& other) const { return Sign(View().compare(other.View())); }
int TQString::Compare(const TQSubString& other) const { return Sign(View().compare(other.View())); }
int TQString::Compare(const char* other) const { return TQStrCmp(Text(), other); }
int TQString::CompareNoCase(TQTextView other) const { return tq::os::CollateNoCase(Text(), other.UpToNul()); }
int TQString::CompareCollateNoCase(TQTextView other) const { return tq::os::CollateNoCase(View(), other); }

bool TQString::NEqual(TQTextView other, size_t count) const {
  if (other.GetSource() && other.GetSource()->block_ == block_) return true;
  return count <= other.size() && View().starts_with(other.substr(0, count));
}

// The alphabet has no ties between different bytes.
bool operator==(const TQString& a, const char* b) { return std::strcmp(a, b ? b : "") == 0; }
