#pragma once

#include <algorithm>
#include <iterator>
#include <type_traits>
#include <utility>

#include "corekit/object_archive.h"

// The stored form that the containers share: a 32-bit count, then the elements in walk order. Reading stops at the
// first failure, and keeps what came before it.

template <class Sequence>
void TQSaveSequence(TQArchiveWriter& archive, const Sequence& sequence) {
  archive << static_cast<int32_t>(std::distance(sequence.begin(), sequence.end()));
  for (const auto& element : sequence) archive << element;
}

// Calls add(element) for each one. An object that broke off halfway is added too, so that it has an owner.
template <class Element, class Add>
void TQRestoreSequence(TQArchiveReader& archive, Add add) {
  for (int32_t left = archive.ReadCount(); left > 0 && !archive.HasFailed(); --left) {
    Element element{};
    archive >> element;
    bool keep = !archive.HasFailed();
    if constexpr (std::is_pointer_v<Element>) keep = keep || element;
    if (keep) add(std::move(element));
  }
}

template <class Map>
void TQSaveMap(TQArchiveWriter& archive, const Map& map) {
  archive << map.GetCount();
  for (const auto& [key, value] : map) {
    archive << key;
    archive << value;
  }
}

// Adds to what the map holds. An object that broke off halfway is added too, so that it has an owner.
template <class Map>
void TQRestoreMap(TQArchiveReader& archive, Map& map) {
  using Value = typename Map::mapped_type;
  for (int32_t left = archive.ReadCount(); left > 0 && !archive.HasFailed(); --left) {
    typename Map::key_type key{};
    Value value{};
    archive >> key;
    archive >> value;
    bool keep = !archive.HasFailed();
    if constexpr (std::is_pointer_v<Value>) keep = keep || value;
    if (keep) map.SetAt(key, std::move(value));
  }
}
