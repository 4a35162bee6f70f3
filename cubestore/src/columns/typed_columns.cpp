/*
 * Registers the concrete column classes and adds what some need beyond the shared template: bulk
 * assignment for unsigned longs, keys for blob cells, and domain handling for indexed strings. An
 * indexed string column keeps indexes into a domain that it shares with the document and finds by
 * name, so its strings are right only while cells and domain belong together.
 */
#include "columns/typed_columns.h"

#include <algorithm>
#include <cstring>

#include "cubestore/domain.h"
#include "graph/node_document.h"

TQ_DEFINE_CREATABLE_CLASS(TQStoredIntegerColumn, TQStoredColumn);
TQ_DEFINE_CREATABLE_CLASS(TQStoredULongColumn, TQStoredColumn);
TQ_DEFINE_CREATABLE_CLASS(TQStoredDoubleColumn, TQStoredColumn);
TQ_DEFINE_CREATABLE_CLASS(TQStoredTimeColumn, TQStoredColumn);
TQ_DEFINE_CREATABLE_CLASS(TQStoredDateColumn, TQStoredColumn);
TQ_DEFINE_CREATABLE_CLASS(TQStoredDateTimeColumn, TQStoredColumn);
TQ_DEFINE_CREATABLE_CLASS(TQStoredStringColumn, TQStoredColumn);
TQ_DEFINE_CREATABLE_CLASS(TQBlobColumn, TQStoredColumn);
TQ_DEFINE_CREATABLE_CLASS(TQIndexedStringColumn, TQStoredColumn);

TQSuccess TQStoredULongColumn::Assign(std::span<const uint32_t> cells) {
  // Cutting to no rows first drops the old flags, which is what makes it right to lower
  // may_have_flags_ next.
  SetRowCount(0);
  may_have_flags_ = false;
  if (cells.size() > INT32_MAX || !SetRowCount(static_cast<int32_t>(cells.size()))) return TQSuccess::Failure();
  if (!cells.empty()) std::memcpy(cells_.Span().data(), cells.data(), cells.size_bytes());
  return TQSuccess::Ok();
}

TQSuccess TQStoredULongColumn::Assign(tq::os::LargeVector<uint32_t> cells) {
  SetRowCount(0);
  may_have_flags_ = false;
  if (cells.size() > INT32_MAX) return TQSuccess::Failure();
  // Taken before the vector is moved from. SetRowCount then brings the flags to the length of the
  // adopted cells.
  const auto count = static_cast<int32_t>(cells.size());
  cells_.Adopt(std::move(cells));
  return SetRowCount(count);
}

TQSuccess TQBlobColumn::GetCellKey(int32_t row, TQString& key) const {
  key = GetName();
  TQString text;
  // The text itself is not used: reading it makes a missing, empty or error cell fail. By then key
  // already holds the column's name.
  if (const TQSuccess status = GetText(row, text); !status) return status;
  key += '#';
  // Counted from one: row 0 of a column named Photo gives Photo#1.
  key.AppendNumber(row + 1);
  return TQSuccess::Ok();
}

void TQIndexedStringColumn::Describe(const TQColumnSpec& spec) {
  SetDomainName(spec.domain_name.IsEmpty() ? spec.name : spec.domain_name);
  cells_.SetDomain(GetStore()->GetOrCreateDomain(GetDomainName()));
  cells_.FitDomain();
}

TQSuccess TQIndexedStringColumn::SetDomain(TQDomain* domain) {
  // Finding the name also shows that the domain belongs to this store; the name then yields the
  // shared pointer that the cells need.
  const TQString* name = GetStore() ? GetStore()->FindDomainName(domain) : nullptr;
  if (!name) return TQSuccess::Failure();
  cells_.SetDomain(GetStore()->FindDomain(*name));
  return SetDomainName(*name);
}

const TQString& TQIndexedStringColumn::GetNamedDomain() const {
  return GetDomainName().IsEmpty() ? GetName() : GetDomainName();
}

std::shared_ptr<TQDomain> TQIndexedStringColumn::FindNamedDomain() const {
  return GetStore()->FindDomain(GetNamedDomain());
}

void TQIndexedStringColumn::JoinNamedDomain() {
  if (std::shared_ptr<TQDomain> named = FindNamedDomain(); named && named.get() != cells_.GetDomain())
    cells_.MoveTo(std::move(named));
}

void TQIndexedStringColumn::Restore(TQArchiveReader& archive) {
  TypedColumn::Restore(archive);
  if (archive.HasFailed()) return;
  cells_.SetDomain(GetStore()->FindDomainBeingRead(GetNamedDomain()));
  // An index means nothing without its domain, so the check has to wait until the domain is set.
  if (!cells_.GetDomain() || !cells_.AreIndexesSound()) archive.Fail();
}

void TQIndexedStringColumn::Save(TQArchiveWriter& archive) const {
  TypedColumn::Save(archive);
  if (archive.HasFailed()) return;
  // Better no file than one that cannot be loaded, or that gives the rows other strings.
  if (FindNamedDomain().get() != cells_.GetDomain() || !cells_.AreIndexesSound()) archive.Fail();
}
