#pragma once

#include <cstdint>
#include <ctime>

#include "corekit/first.h"

class TQDaylightRule;

// How local time relates to GMT. A zone does not change in use, so any thread may ask it.
class TQ_EXPORT TQTimeZone : public TQFirst {
 public:
  // The indexes of the built-in rules.
  static constexpr int32_t kNoRule = 0;
  static constexpr int32_t kUnitedStatesRule = 1;  // the history up to the rule of 1987
  static constexpr int32_t kEuropeanRule = 2;      // from the last Sunday of March to the last Sunday of September

  // The process's zones, made on first use and owned by the library. The current one is the system's, else that of
  // tqtz.ini, else a guess from the system's offsets; the local one is the current one without daylight saving.
  static TQTimeZone* GetCurrent();
  static TQTimeZone* GetLocal();
  static TQTimeZone* GetGMT();
  // These take over the new zone, and hand the previous one, which may be null, to the caller.
  static TQTimeZone* SetCurrent(TQTimeZone* zone);
  static TQTimeZone* SetLocal(TQTimeZone* zone);
  // Deletes all three. Nobody may be using them.
  static void ReleaseAll();

  // Null for any other index than those of the two rules.
  static const TQDaylightRule* GetDaylightRule(int32_t index);

  // The seconds to add to local time to get GMT: positive west of Greenwich.
  virtual int32_t GetStandardBias() const = 0;
  virtual int32_t GetDaylightBias() const = 0;
  virtual bool HasDaylightTime() const = 0;
  // Both return `out`.
  virtual TQString& GetStandardName(TQString& out) const = 0;
  virtual TQString& GetDaylightName(TQString& out) const = 0;
  // Needs tm_wday. The hour that the clocks skip counts as daylight time, and so does the one that they repeat.
  virtual bool IsDaylightTime(const tm& local) const = 0;
  // What the clocks show when they are changed in the year local.tm_year. If they are not, the fields are cleared.
  virtual void GetDaylightStart(tm& local) const = 0;
  virtual void GetDaylightEnd(tm& local) const = 0;
};
