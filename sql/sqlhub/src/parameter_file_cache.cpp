/*
 * Counts the holders of each loaded file and keeps at most one current file per RDBMS. After a
 * request for layer A and then for B, A's entry is marked as replaced, and a new request for A
 * loads its file again.
 */
#include "parameter_file_cache.h"

#include <algorithm>

namespace tq {

TQSqlParameterFile* ParameterFileCache::Get(const TQString& rdbms, const TQString& layer) {
  const auto current = std::ranges::find_if(
      entries_, [&](const Entry& entry) { return !entry.replaced && entry.file->GetRdbms() == rdbms; });
  if (current != entries_.end() && current->file->GetNetworkLayer() == layer) {
    ++current->holder_count;
    return current->file.get();
  }

  auto file = std::make_unique<TQSqlParameterFile>(rdbms, layer);
  // Loads before anything is changed, so a failure leaves the current file in place.
  if (!file->Load()) return nullptr;
  // Has to precede push_back, which may invalidate the iterator.
  if (current != entries_.end()) current->replaced = true;
  entries_.push_back({.file = std::move(file)});
  return entries_.back().file.get();
}

void ParameterFileCache::Release(const TQSqlParameterFile* file) {
  const auto found = std::ranges::find_if(entries_, [&](const Entry& entry) { return entry.file.get() == file; });
  // An unknown pointer is ignored, and the last holder's release destroys the file.
  if (found != entries_.end() && --found->holder_count == 0) entries_.erase(found);
}

}  // namespace tq
