#include "utilkit/basic_date_time.h"

#include <type_traits>

#include "corekit/archive.h"

// Arrays of these are stored as one block of memory.
static_assert(std::is_trivially_copyable_v<TQBasicVornDate> && sizeof(TQBasicVornDate) == sizeof(uint32_t));
static_assert(std::is_trivially_copyable_v<TQBasicVornTime> && sizeof(TQBasicVornTime) == sizeof(uint32_t));
static_assert(std::is_trivially_copyable_v<TQBasicVornDateTime> && sizeof(TQBasicVornDateTime) == 2 * sizeof(uint32_t));

TQOutArchive& operator<<(TQOutArchive& archive, const TQBasicVornDate& date) { return archive << date.GetDayNumber(); }

TQInArchive& operator>>(TQInArchive& archive, TQBasicVornDate& date) {
  date.SetDayNumber(archive.ReadValue<uint32_t>());
  return archive;
}

TQOutArchive& operator<<(TQOutArchive& archive, const TQBasicVornTime& time) { return archive << time.GetSeconds(); }

TQInArchive& operator>>(TQInArchive& archive, TQBasicVornTime& time) {
  time.SetSeconds(archive.ReadValue<uint32_t>());
  return archive;
}

TQOutArchive& operator<<(TQOutArchive& archive, const TQBasicVornDateTime& value) {
  return archive << value.GetDayNumber() << value.GetSeconds();
}

TQInArchive& operator>>(TQInArchive& archive, TQBasicVornDateTime& value) {
  return archive >> static_cast<TQBasicVornDate&>(value) >> static_cast<TQBasicVornTime&>(value);
}
