// Where dates and times call up into the formats, which otherwise stand on them.

#include "utilkit/locale.h"
#include "utilkit/number_formatter.h"
#include "utilkit/value_object.h"
#include "utilkit/vorn_time.h"

namespace {

TQVornTime ReadTime(const char* text, TQLocale* locale) {
  // A formatter of its own leaves the process's alone, which other threads may be using.
  TQNumberFormatter formatter;
  formatter.SetCurrentLocale(locale);
  TQVornTime time;
  return formatter.StringToTime(text, time).IsSuccess() ? time : TQVornTime();
}

}  // namespace

TQVornTime::TQVornTime(const TQVornDate& date, const char* text, const TQTimeZone* zone, TQLocale* locale) {
  if (!date.IsValid()) return;
  tm local;
  ReadTime(text, locale).FillTm(local, zone);
  Set(TQVornTime(date, local.tm_hour, local.tm_min, local.tm_sec, zone));
}

const TQLocale* tq::GetProcessLocale() { return Get_pLocaleSettings(); }
