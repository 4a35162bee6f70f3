#pragma once

#include <algorithm>
#include <bit>
#include <span>
#include <type_traits>

#include "corekit/container_forms.h"
#include "utilkit/value_array.h"

// The stored form of TQValueArray, for the sources that instantiate it.
namespace tq {

static_assert(std::endian::native == std::endian::little, "values are stored as they lie in memory");

// How many values go to or from an archive at once. It also bounds what a damaged count can allocate.
inline constexpr int32_t kValuesPerBlock = 1 << 16;

// Replaces the array's contents by the `count` values that come next.
template <class T>
void ReadValues(TQArchiveReader& archive, int32_t count, TQArray<T>& array) {
  array.RemoveAll();
  if (count < 0) archive.Fail();
  while (array.GetSize() < count && !archive.HasFailed()) {
    const int32_t first = array.GetSize();
    const int32_t block = std::min(count - first, kValuesPerBlock);
    if (!array.SetSize(first + block)) {
      archive.Fail();
    } else if constexpr (std::is_trivially_copyable_v<T>) {
      if (!archive.Read(&array[first], block * sizeof(T))) archive.Fail();
    } else {
      for (int32_t index = first; index < array.GetSize() && !archive.HasFailed(); ++index) archive >> array[index];
    }
  }
  if (archive.HasFailed()) array.RemoveAll();
}

}  // namespace tq

template <class T>
void TQValueArray<T>::Restore(TQArchiveReader& archive) {
  tq::ReadValues(archive, archive.ReadCount(), *this);
}

template <class T>
void TQValueArray<T>::Save(TQArchiveWriter& archive) const {
  if constexpr (std::is_trivially_copyable_v<T>) {
    archive << this->GetSize();
    for (std::span<const T> left = this->Span(); !left.empty() && !archive.HasFailed();) {
      const size_t block = std::min<size_t>(left.size(), tq::kValuesPerBlock);
      if (!archive.Write(left.data(), block * sizeof(T))) archive.Fail();
      left = left.subspan(block);
    }
  } else {
    TQSaveSequence(archive, *this);
  }
}
