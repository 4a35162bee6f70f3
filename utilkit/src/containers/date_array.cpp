/*
 * Instantiates the value arrays of the date and time types and registers their array classes. For
 * TQBasicVornDateTime, Save puts a marker ahead of the usual contents, by which Restore tells them
 * from the older form, whose values it shifts by a zone offset.
 */
#include "utilkit/date_array.h"

#include "containers/value_array_form.h"
#include "time/older_form.h"

template class TQValueArray<TQBasicVornDate>;
template class TQValueArray<TQBasicVornTime>;
template class TQValueArray<TQBasicVornDateTime>;
template class TQValueArray<TQVornDate>;
template class TQValueArray<TQVornTime>;

TQ_DEFINE_CREATABLE_CLASS(TQArrayTQBasicVornDate, TQFirst);
TQ_DEFINE_CREATABLE_CLASS(TQArrayTQBasicVornTime, TQFirst);
TQ_DEFINE_CREATABLE_CLASS(TQArrayTQBasicVornDateTime, TQFirst);
TQ_DEFINE_CREATABLE_CLASS(TQArrayTQVornDate, TQFirst);
TQ_DEFINE_CREATABLE_CLASS(TQArrayTQVornTime, TQFirst);

void TQArrayTQBasicVornDateTime::Restore(TQArchiveReader& archive) {
  const auto marker_or_count = archive.ReadValue<int32_t>();
  if (marker_or_count == tq::kDateTimeMarker) {
    TQValueArray::Restore(archive);
    return;
  }
  // Without the marker, the number just read is already the count.
  tq::ReadValues(archive, marker_or_count, *this);
  // Values that are not set are shifted like any other.
  const auto offset = static_cast<uint32_t>(tq::GetLegacyZoneOffset(tq::OlderFormReader::DateTimeArray));
  // The arithmetic is unsigned, so an offset of -3600 wraps round and adds 3600.
  for (TQBasicVornDateTime& value : *this) value.SetSeconds(value.GetSeconds() - offset);
}

void TQArrayTQBasicVornDateTime::Save(TQArchiveWriter& archive) const {
  archive << tq::kDateTimeMarker;
  TQValueArray::Save(archive);
}
