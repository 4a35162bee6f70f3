/*
 * Gives access to a text column's indexes and its domain's ranks, or nothing where the column is
 * not of that kind or has no domain.
 */
#include "operators/domain_keys.h"

#include "columns/typed_columns.h"
#include "cubestore/domain.h"

namespace tq {

std::optional<DomainKeys> DomainKeys::Of(const TQColumn& column, size_t row_count) {
  const auto* texts = AsPlainStored<TQIndexedStringColumn>(&column);
  const TQDomain* domain = texts ? texts->GetDomain() : nullptr;
  if (!domain) return std::nullopt;
  return texts->VisitIndexes([&]<class Index>(std::span<const Index> indexes) -> std::optional<DomainKeys> {
    if constexpr (sizeof(Index) > 2) {
      return std::nullopt;
    } else {
      // Callers may then read row_count indexes without checking the length again.
      if (indexes.size() < row_count) return std::nullopt;
      return DomainKeys(indexes, domain->GetRanks());
    }
  });
}

}  // namespace tq
