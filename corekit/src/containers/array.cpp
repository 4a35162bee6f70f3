#include "corekit/array.h"

#include <cstring>
#include <memory>
#include <span>

#include "corekit/container_forms.h"

TQ_DEFINE_CREATABLE_CLASS(TQArrayTQString, TQFirst);
TQ_DEFINE_CLASS(TQArrayLPVoid, TQFirst);

namespace {

// Holds the longest string with its length, and stays in the nearest caches.
constexpr size_t kTextBlockSize = 128 * 1024;
static_assert(kTextBlockSize >= sizeof(uint16_t) + TQString::kMaxLength);
// How many strings ahead the characters are asked for, which lie all over memory.
constexpr size_t kFetchDistance = 48;

// Copies a text's characters. One of eight to sixteen, as most are, goes as two words that may overlap, without a call.
void CopyText(char* to, const char* from, size_t length) {
  constexpr size_t kWord = sizeof(uint64_t);
  if (length < kWord || length > 2 * kWord) {
    std::memcpy(to, from, length);
    return;
  }
  uint64_t first = 0;
  uint64_t last = 0;
  std::memcpy(&first, from, kWord);
  std::memcpy(&last, from + length - kWord, kWord);
  std::memcpy(to, &first, kWord);
  std::memcpy(to + length - kWord, &last, kWord);
}

}  // namespace

void TQArrayTQString::Restore(TQArchiveReader& archive) {
  RemoveAll();
  TQRestoreSequence<TQString>(archive, [this](TQString text) { Add(std::move(text)); });
}

// Each string in the form that an archive gives one, its 16-bit length and then its bytes; but gathered into blocks,
// since one call for a block costs far less than two calls through the archives for every string.
void TQArrayTQString::Save(TQArchiveWriter& archive) const {
  archive << GetSize();
  const auto block = std::make_unique_for_overwrite<char[]>(kTextBlockSize);
  size_t filled = 0;
  const std::span<const TQString> texts = Span();
  for (size_t i = 0; i < texts.size(); ++i) {
    // Where the characters lie is known without a look at them.
    if (i + kFetchDistance < texts.size()) __builtin_prefetch(static_cast<const char*>(texts[i + kFetchDistance]));
    const uint16_t length = texts[i].GetLength();
    if (sizeof length + length > kTextBlockSize - filled) {
      if (!archive.Write(block.get(), static_cast<uint32_t>(filled))) return archive.Fail();
      filled = 0;
    }
    std::memcpy(block.get() + filled, &length, sizeof length);
    CopyText(block.get() + filled + sizeof length, texts[i].View().data(), length);
    filled += sizeof length + length;
  }
  if (!archive.Write(block.get(), static_cast<uint32_t>(filled))) archive.Fail();
}
